<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ಸರಿ</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ಸರಿ</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>ಮೊ&amp;ದಲ ಕಾಯಿ</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>&amp;ಎರಡನೇ ಕಾಯಿ</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>ಮೂ&amp;ರನೇ ಕಾಯಿ</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>&amp;ಪರಿಶೀಲಿಸು</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>ಸುಳಿವುಗಳು</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>ಕ್ರಮ:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>ಕಾಯಿ %1 ರ ಬಣ್ಣ</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>ಸೋಲು &amp;ಒಪ್ಪಿದೆ!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ಹೊರ&amp;ನಡೆ</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>ಹಳದಿ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ನೀಲಿ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>ಕೆಂಪು</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ಹಸಿರು</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ಬಿಳಿ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ಹಳದಿ</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ನೀಲಿ</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ಕೆಂಪು</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ಹಸಿರು</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ಬಿಳಿ</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>ನೀವು ಗೆದ್ದಿರಿ!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>ಕೊನೆಯ ಊಹೆ</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>ನೀವು ಸೋತಿರಿ</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>ಸರಿಯಾದ ಸ್ಥಾನ: %1</numerusform>
            <numerusform>ಸರಿಯಾದ ಸ್ಥಾನ: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>ಸರಿಯಾದ ಬಣ್ಣ: %1</numerusform>
            <numerusform>ಸರಿಯಾದ ಬಣ್ಣ: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the two halves of a hint line</comment>
        <extracomment>A hint line: its first half, %1, then its second, %2, parted as the language parts two short statements.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The correct answer was, %1, %2, %3</source>
        <extracomment>The message that reveals the code: the colours of the first, second and third peg, in the order the frames stand, which in a right-to-left language is right to left. The names go in as they are, so prefer a form that puts no ending or particle after them (in Korean &quot;정답: %1, %2, %3&quot;).</extracomment>
        <translation>ಸರಿಯಾದ ಉತ್ತರ: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>How to play</source>
        <extracomment>The help box&apos;s heading.</extracomment>
        <translation>ಆಡುವುದು ಹೇಗೆ</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>ಆಟವು ಮೂರು ಬಣ್ಣದ ಕಾಯಿಗಳ ಒಂದು ರಹಸ್ಯ ಸಂಕೇತವನ್ನು ಅಡಗಿಸುತ್ತದೆ. ಪ್ರತಿ ಕಾಯಿಗೆ ಒಂದು ಬಣ್ಣವನ್ನು ಆರಿಸಿ, ನಂತರ “ಪರಿಶೀಲಿಸು” ಒತ್ತಿ.</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>ಗೆಲ್ಲದ ಪ್ರತಿ ಪರಿಶೀಲನೆಯೂ ಒಂದು ಸುಳಿವಿನ ಸಾಲನ್ನು ಸೇರಿಸುತ್ತದೆ. “ಸರಿಯಾದ ಸ್ಥಾನ” ನಿಮ್ಮ ಊಹೆಯಲ್ಲಿ ಸರಿಯಾದ ಬಣ್ಣದೊಂದಿಗೆ ಸರಿಯಾದ ಸ್ಥಾನದಲ್ಲಿರುವ ಕಾಯಿಗಳನ್ನು ಎಣಿಸುತ್ತದೆ. “ಸರಿಯಾದ ಬಣ್ಣ” ನಿಮ್ಮ ಊಹೆಯಲ್ಲಿ, ಎಲ್ಲೇ ಇರಲಿ, ಬಣ್ಣವು ಸಂಕೇತದಲ್ಲಿರುವ ಕಾಯಿಗಳನ್ನು ಎಣಿಸುತ್ತದೆ; ಸರಿಯಾದ ಸ್ಥಾನದಲ್ಲಿರುವ ಕಾಯಿ ಎರಡರಲ್ಲೂ ಎಣಿಕೆಯಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>ನಿಮಗೆ ಹತ್ತು ಪರಿಶೀಲನೆಗಳಿವೆ. ಒಂಬತ್ತನೆಯದರ ನಂತರ ಆಟವು “ಕೊನೆಯ ಊಹೆ” ಎಂದು ಎಚ್ಚರಿಸುತ್ತದೆ; ಹತ್ತನೆಯದೂ ತಪ್ಪಿದರೆ, ಸೋಲು ಒಪ್ಪಿದಾಗಿನಂತೆಯೇ, ಆಟವು ಸಂಕೇತವನ್ನು ತೋರಿಸಿ ಮುಗಿಯುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, MIT ಪರವಾನಗಿಯಡಿಯ ಮುಕ್ತ ತಂತ್ರಾಂಶ.</translation>
    </message>
</context>
</TS>
