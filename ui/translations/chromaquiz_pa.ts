<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ਠੀਕ ਹੈ (&amp;O)</translation>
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
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>ਪਹਿਲੀ ਗੋਟੀ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>ਦੂਜੀ ਗੋਟੀ (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>ਤੀਜੀ ਗੋਟੀ (&amp;T)</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>ਜਾਂਚੋ (&amp;G)</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>ਸੰਕੇਤ</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>ਕ੍ਰਮ:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>ਗੋਟੀ %1 ਦਾ ਰੰਗ</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>ਹਾਰ ਮੰਨੀ! (&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ਬਾਹਰ ਜਾਓ (&amp;X)</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>ਪੀਲਾ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ਨੀਲਾ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>ਲਾਲ</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ਹਰਾ</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ਚਿੱਟਾ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ਪੀਲਾ</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ਨੀਲਾ</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ਲਾਲ</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ਹਰਾ</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ਚਿੱਟਾ</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>ਤੁਸੀਂ ਜਿੱਤ ਗਏ!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>ਆਖ਼ਰੀ ਅਨੁਮਾਨ</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>ਤੁਸੀਂ ਹਾਰ ਗਏ</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>ਸਹੀ ਥਾਂ: %1</numerusform>
            <numerusform>ਸਹੀ ਥਾਂ: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>ਸਹੀ ਰੰਗ: %1</numerusform>
            <numerusform>ਸਹੀ ਰੰਗ: %1</numerusform>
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
        <translation>ਸਹੀ ਜਵਾਬ ਸੀ: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>How to play</source>
        <extracomment>The help box&apos;s heading.</extracomment>
        <translation>ਕਿਵੇਂ ਖੇਡੀਏ</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>ਖੇਡ ਤਿੰਨ ਰੰਗਦਾਰ ਗੋਟੀਆਂ ਦਾ ਇੱਕ ਗੁਪਤ ਕੋਡ ਲੁਕਾਉਂਦੀ ਹੈ। ਹਰ ਗੋਟੀ ਲਈ ਇੱਕ ਰੰਗ ਚੁਣੋ, ਫਿਰ “ਜਾਂਚੋ” ਦਬਾਓ।</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>ਜਿਹੜੀ ਜਾਂਚ ਜਿੱਤ ਨਹੀਂ ਦਿਵਾਉਂਦੀ, ਉਹ ਸੰਕੇਤਾਂ ਵਿੱਚ ਇੱਕ ਸਤਰ ਜੋੜਦੀ ਹੈ। “ਸਹੀ ਥਾਂ” ਤੁਹਾਡੇ ਅਨੁਮਾਨ ਦੀਆਂ ਉਹ ਗੋਟੀਆਂ ਗਿਣਦਾ ਹੈ ਜਿਨ੍ਹਾਂ ਦਾ ਰੰਗ ਵੀ ਸਹੀ ਹੈ ਅਤੇ ਥਾਂ ਵੀ। “ਸਹੀ ਰੰਗ” ਤੁਹਾਡੇ ਅਨੁਮਾਨ ਦੀਆਂ ਉਹ ਗੋਟੀਆਂ ਗਿਣਦਾ ਹੈ ਜਿਨ੍ਹਾਂ ਦਾ ਰੰਗ ਕੋਡ ਵਿੱਚ ਹੈ, ਭਾਵੇਂ ਉਹ ਕਿਤੇ ਵੀ ਹੋਣ; ਸਹੀ ਥਾਂ ’ਤੇ ਖੜ੍ਹੀ ਗੋਟੀ ਦੋਵਾਂ ਵਿੱਚ ਗਿਣੀ ਜਾਂਦੀ ਹੈ।</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>ਤੁਹਾਡੇ ਕੋਲ ਦਸ ਜਾਂਚਾਂ ਹਨ। ਨੌਵੀਂ ਤੋਂ ਬਾਅਦ ਖੇਡ “ਆਖ਼ਰੀ ਅਨੁਮਾਨ” ਕਹਿ ਕੇ ਚੇਤਾਵਨੀ ਦਿੰਦੀ ਹੈ; ਜੇ ਦਸਵੀਂ ਵੀ ਖੁੰਝ ਜਾਵੇ, ਤਾਂ ਹਾਰ ਮੰਨਣ ਵਾਂਗ ਹੀ, ਖੇਡ ਕੋਡ ਦਿਖਾ ਕੇ ਖ਼ਤਮ ਹੋ ਜਾਂਦੀ ਹੈ।</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, MIT ਲਾਇਸੈਂਸ ਅਧੀਨ ਅਜ਼ਾਦ ਸਾਫ਼ਟਵੇਅਰ।</translation>
    </message>
</context>
</TS>
