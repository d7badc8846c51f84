<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>సరే (&amp;O)</translation>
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
        <translation>సరే</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>మొదటి పావు (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>రెండో పావు (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>మూడో పావు (&amp;T)</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>సరిచూడు (&amp;G)</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>సూచనలు</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>క్రమం:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>పావు %1 రంగు</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>విరమిస్తున్నా! (&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>నిష్క్రమించు (&amp;X)</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>పసుపు</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>నీలం</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>ఎరుపు</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ఆకుపచ్చ</translation>
    </message>
    <message>
        <source>White</source>
        <translation>తెలుపు</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>పసుపు</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>నీలం</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ఎరుపు</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ఆకుపచ్చ</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>తెలుపు</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>మీరు గెలిచారు!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>చివరి అంచనా</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>మీరు ఓడిపోయారు</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>స్థానం సరి: %1</numerusform>
            <numerusform>స్థానం సరి: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>రంగు సరి: %1</numerusform>
            <numerusform>రంగు సరి: %1</numerusform>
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
        <translation>సరైన జవాబు: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>How to play</source>
        <extracomment>The help box&apos;s heading.</extracomment>
        <translation>ఎలా ఆడాలి</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>ఆట మూడు రంగుల పావులతో ఒక రహస్య సంకేతాన్ని దాచిపెడుతుంది. ప్రతి పావుకు ఒక రంగును ఎంచుకుని, ఆపై “సరిచూడు” నొక్కండి.</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>గెలిపించని ప్రతి ప్రయత్నం ఒక సూచన పంక్తిని జోడిస్తుంది. “స్థానం సరి” మీ అంచనాలో సరైన రంగుతో సరైన స్థానంలో ఉన్న పావులను లెక్కిస్తుంది. “రంగు సరి” మీ అంచనాలో, ఎక్కడ ఉన్నా, రంగు సంకేతంలో ఉన్న పావులను లెక్కిస్తుంది; సరైన స్థానంలో ఉన్న పావు రెండింటిలోనూ లెక్కకు వస్తుంది.</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>మీకు పది ప్రయత్నాలు ఉంటాయి. తొమ్మిదో ప్రయత్నం తర్వాత ఆట “చివరి అంచనా” అని హెచ్చరిస్తుంది; పదోది కూడా తప్పితే, విరమించినప్పుడు లాగే, ఆట సంకేతాన్ని చూపించి ముగుస్తుంది.</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, MIT లైసెన్సు క్రింద స్వేచ్ఛా సాఫ్ట్‌వేర్.</translation>
    </message>
</context>
</TS>
