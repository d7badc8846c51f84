<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Sawa</translation>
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
        <translation>Sawa</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>Kigingi cha &amp;kwanza</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>Kigingi cha &amp;pili</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>Kigingi cha &amp;tatu</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>&amp;Hakiki kisio</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Vidokezo</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Mpangilio:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>Rangi ya kigingi %1</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>&amp;Nimeshindwa!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>T&amp;oka</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>Njano</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bluu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Nyekundu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Kijani</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Nyeupe</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>njano</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>bluu</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>nyekundu</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>kijani</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>nyeupe</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Umeshinda!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>Kisio la mwisho</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Umeshindwa</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>Mahali sahihi: %1</numerusform>
            <numerusform>Mahali sahihi: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>Rangi sahihi: %1</numerusform>
            <numerusform>Rangi sahihi: %1</numerusform>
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
        <translation>Jibu sahihi lilikuwa: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>How to play</source>
        <extracomment>The help box&apos;s heading.</extracomment>
        <translation>Jinsi ya kucheza</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>Mchezo unaficha msimbo wa vigingi vitatu vya rangi. Chagua rangi ya kila kigingi, kisha bonyeza Hakiki kisio.</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>Kila uhakiki usioshinda huongeza mstari wa kidokezo. Mahali sahihi huhesabu vigingi vya kisio lako vyenye rangi sahihi mahali sahihi. Rangi sahihi huhesabu vigingi vya kisio lako ambavyo rangi yake imo katika msimbo, popote vilipo; kigingi kilicho mahali pake huhesabiwa katika yote mawili.</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>Una nafasi kumi za kuhakiki. Baada ya ya tisa, mchezo unakuonya kwa Kisio la mwisho; ya kumi isipopata, mchezo unaonyesha msimbo na kuisha, kama unapokata tamaa.</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, programu huru chini ya leseni ya MIT.</translation>
    </message>
</context>
</TS>
