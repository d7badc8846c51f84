<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>சரி (&amp;O)</translation>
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
        <translation>சரி</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>1ஆம் காய் (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>2ஆம் காய் (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>3ஆம் காய் (&amp;T)</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>சரிபார் (&amp;G)</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>குறிப்புகள்</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>வரிசை:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>காய் %1-இன் நிறம்</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>கைவிடு! (&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>வெளியேறு (&amp;X)</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>மஞ்சள்</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>நீலம்</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>சிவப்பு</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>பச்சை</translation>
    </message>
    <message>
        <source>White</source>
        <translation>வெள்ளை</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>மஞ்சள்</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>நீலம்</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>சிவப்பு</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>பச்சை</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>வெள்ளை</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>நீங்கள் வென்றீர்கள்!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>கடைசி ஊகம்</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>நீங்கள் தோற்றீர்கள்</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>இடம் சரி: %1</numerusform>
            <numerusform>இடம் சரி: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>நிறம் சரி: %1</numerusform>
            <numerusform>நிறம் சரி: %1</numerusform>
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
        <translation>சரியான விடை: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>How to play</source>
        <extracomment>The help box&apos;s heading.</extracomment>
        <translation>விளையாடும் முறை</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>விளையாட்டு மூன்று வண்ணக் காய்களாலான ஒரு ரகசியக் குறியீட்டை மறைக்கிறது. ஒவ்வொரு காய்க்கும் ஒரு நிறத்தைத் தேர்ந்தெடுத்து, பிறகு “சரிபார்” என்பதை அழுத்துங்கள்.</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>வெற்றி தராத ஒவ்வொரு சரிபார்ப்பும் ஒரு குறிப்பு வரியைச் சேர்க்கிறது. “இடம் சரி” என்பது உங்கள் ஊகத்தில் சரியான நிறத்துடன் சரியான இடத்தில் உள்ள காய்களை எண்ணுகிறது. “நிறம் சரி” என்பது உங்கள் ஊகத்தில், எங்கே இருந்தாலும், குறியீட்டில் உள்ள நிறம் கொண்ட காய்களை எண்ணுகிறது; சரியான இடத்தில் உள்ள காய் இரண்டிலும் எண்ணப்படும்.</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>உங்களுக்குப் பத்து சரிபார்ப்புகள் உண்டு. ஒன்பதாவதுக்குப் பிறகு விளையாட்டு “கடைசி ஊகம்” என்று எச்சரிக்கிறது; பத்தாவதும் தவறினால், கைவிடும்போது போலவே, குறியீடு காட்டப்பட்டு விளையாட்டு முடிகிறது.</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, MIT உரிமத்தின் கீழ் வெளியான கட்டற்ற மென்பொருள்.</translation>
    </message>
</context>
</TS>
