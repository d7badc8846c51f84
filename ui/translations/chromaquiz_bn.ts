<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ঠিক আছে (&amp;O)</translation>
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
        <translation>ঠিক আছে</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>প্রথম গুটি (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>দ্বিতীয় গুটি (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>তৃতীয় গুটি (&amp;T)</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>যাচাই করুন (&amp;G)</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>সংকেত</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>ক্রম:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>গুটি %1-এর রং</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>হার মানলাম! (&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>প্রস্থান (&amp;X)</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>হলুদ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>নীল</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>লাল</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>সবুজ</translation>
    </message>
    <message>
        <source>White</source>
        <translation>সাদা</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>আপনি জিতেছেন!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>শেষ অনুমান</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>আপনি হেরেছেন</translation>
    </message>
    <message>
        <source>The correct answer was, %1, %2, %3</source>
        <extracomment>The message that reveals the code: the colours of the first, second and third peg, in the order the frames stand, which in a right-to-left language is right to left. The names go in as they are, so prefer a form that puts no ending or particle after them (in Korean &quot;정답: %1, %2, %3&quot;).</extracomment>
        <translation>সঠিক উত্তর ছিল: %1, %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>হলুদ</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>নীল</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>লাল</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>সবুজ</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>সাদা</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>সঠিক স্থানে: %1</numerusform>
            <numerusform>সঠিক স্থানে: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>সঠিক রং: %1</numerusform>
            <numerusform>সঠিক রং: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the two halves of a hint line</comment>
        <extracomment>A hint line: its first half, %1, then its second, %2, parted as the language parts two short statements.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>How to play</source>
        <extracomment>The help box&apos;s heading.</extracomment>
        <translation>কীভাবে খেলবেন</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>খেলাটি তিনটি রঙিন গুটির একটি গোপন কোড লুকিয়ে রাখে। প্রতিটি গুটির জন্য একটি রং বেছে নিন, তারপর “যাচাই করুন” চাপুন।</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>যে যাচাইয়ে জেতা হয় না, তা সংকেতে একটি লাইন যোগ করে। “সঠিক স্থানে” আপনার অনুমানের সেই গুটিগুলো গোনে যাদের রং সঠিক এবং স্থানও সঠিক। “সঠিক রং” আপনার অনুমানের সেই গুটিগুলো গোনে যাদের রং কোডে আছে, তারা যেখানেই থাকুক; সঠিক স্থানে থাকা গুটি দুটিতেই গোনা হয়।</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>আপনি দশবার যাচাই করতে পারেন। নবমবারের পরে খেলাটি “শেষ অনুমান” বলে সতর্ক করে; দশমবারেও না মিললে, হার মানার মতোই, খেলাটি কোড দেখিয়ে শেষ হয়।</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, MIT লাইসেন্সের অধীনে মুক্ত সফটওয়্যার।</translation>
    </message>
</context>
</TS>
