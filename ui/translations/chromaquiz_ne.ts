<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ne" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ठिक &amp;छ</translation>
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
        <translation>ठिक छ</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>गोटी &amp;१</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>गोटी &amp;२</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>गोटी &amp;३</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>जाँच &amp;गर्नुहोस्</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>सङ्केत</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>क्रम:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>गोटी %1 को रङ</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>हा&amp;र मानें!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;बन्द गर्नुहोस्</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>पहेंलो</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीलो</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>रातो</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरियो</translation>
    </message>
    <message>
        <source>White</source>
        <translation>सेतो</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>पहेंलो</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>नीलो</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>रातो</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>हरियो</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>सेतो</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>तपाईं जित्नुभयो!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>अन्तिम अनुमान</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>तपाईं हार्नुभयो</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>सही ठाउँ: %1</numerusform>
            <numerusform>सही ठाउँ: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>सही रङ: %1</numerusform>
            <numerusform>सही रङ: %1</numerusform>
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
        <translation>सही उत्तर थियो: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>How to play</source>
        <extracomment>The help box&apos;s heading.</extracomment>
        <translation>कसरी खेल्ने</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>खेलले तीन रङ्गीन गोटीहरूको एउटा गोप्य कोड लुकाउँछ। हरेक गोटीका लागि एउटा रङ छान्नुहोस्, अनि “जाँच गर्नुहोस्” थिच्नुहोस्।</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>नजिताउने हरेक जाँचले एउटा सङ्केत-पङ्क्ति थप्छ। “सही ठाउँ” ले तपाईंको अनुमानका ती गोटीहरू गन्छ जसको रङ पनि सही छ र ठाउँ पनि सही छ। “सही रङ” ले तपाईंको अनुमानका ती गोटीहरू गन्छ जसको रङ कोडमा छ, ती जहाँसुकै भए पनि; सही ठाउँमा भएको गोटी दुवैमा गनिन्छ।</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>तपाईंसँग दस जाँच छन्। नवौं जाँचपछि खेलले “अन्तिम अनुमान” भनेर चेतावनी दिन्छ; दसौं जाँच पनि चुक्यो भने, हार मान्दा जस्तै, खेलले कोड देखाउँछ र खेल सकिन्छ।</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, MIT इजाजतपत्रअन्तर्गत स्वतन्त्र सफ्टवेयर।</translation>
    </message>
</context>
</TS>
