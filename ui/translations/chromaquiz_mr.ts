<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ठीक आहे (&amp;O)</translation>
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
        <translation>ठीक आहे</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>पहिली सोंगटी (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>दुसरी सोंगटी (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>तिसरी सोंगटी (&amp;T)</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>तपासा (&amp;G)</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>संकेत</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>क्रम:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>सोंगटी %1 चा रंग</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>हार मानली! (&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहेर पडा (&amp;X)</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>पिवळा</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>निळा</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हिरवा</translation>
    </message>
    <message>
        <source>White</source>
        <translation>पांढरा</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>पिवळा</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>निळा</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>हिरवा</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>पांढरा</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>तुम्ही जिंकलात!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>शेवटचा अंदाज</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>तुम्ही हरलात</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>योग्य जागी: %1</numerusform>
            <numerusform>योग्य जागी: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>योग्य रंग: %1</numerusform>
            <numerusform>योग्य रंग: %1</numerusform>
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
        <translation>बरोबर उत्तर होते: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>How to play</source>
        <extracomment>The help box&apos;s heading.</extracomment>
        <translation>कसे खेळावे</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>खेळ तीन रंगीत सोंगट्यांचा एक गुप्त कोड लपवतो. प्रत्येक सोंगटीसाठी एक रंग निवडा, मग “तपासा” दाबा.</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>जी तपासणी जिंकून देत नाही, ती प्रत्येक तपासणी एक संकेत-ओळ जोडते. “योग्य जागी” तुमच्या अंदाजातील अशा सोंगट्या मोजते ज्यांचा रंगही योग्य आहे आणि जागाही योग्य आहे. “योग्य रंग” तुमच्या अंदाजातील अशा सोंगट्या मोजते ज्यांचा रंग कोडमध्ये आहे, त्या कुठेही असोत; योग्य जागी असलेली सोंगटी दोन्हींत मोजली जाते.</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>तुम्हाला दहा तपासण्या मिळतात. नवव्या तपासणीनंतर खेळ “शेवटचा अंदाज” असा इशारा देतो; दहावी तपासणीही चुकली तर, हार मानल्यावर होते तसेच, खेळ कोड दाखवतो आणि संपतो.</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, MIT परवान्याअंतर्गत मुक्त सॉफ्टवेअर.</translation>
    </message>
</context>
</TS>
