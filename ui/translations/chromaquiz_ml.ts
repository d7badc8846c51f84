<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ശരി</translation>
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
        <translation>ശരി</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>&amp;ഒന്നാം കരു</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>&amp;രണ്ടാം കരു</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>മൂന്നാം &amp;കരു</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>&amp;പരിശോധിക്കുക</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>സൂചനകൾ</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>ക്രമം:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>കരു %1-ന്റെ നിറം</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>കീ&amp;ഴടങ്ങി!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>പു&amp;റത്തുകടക്കുക</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>മഞ്ഞ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>നീല</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>ചുവപ്പ്</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>പച്ച</translation>
    </message>
    <message>
        <source>White</source>
        <translation>വെള്ള</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>മഞ്ഞ</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>നീല</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ചുവപ്പ്</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>പച്ച</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>വെള്ള</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>നിങ്ങൾ ജയിച്ചു!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>അവസാന ഊഹം</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>നിങ്ങൾ തോറ്റു</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>സ്ഥാനം ശരി: %1</numerusform>
            <numerusform>സ്ഥാനം ശരി: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>നിറം ശരി: %1</numerusform>
            <numerusform>നിറം ശരി: %1</numerusform>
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
        <translation>ശരിയുത്തരം: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>How to play</source>
        <extracomment>The help box&apos;s heading.</extracomment>
        <translation>എങ്ങനെ കളിക്കാം</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>മൂന്ന് നിറമുള്ള കരുക്കളുടെ ഒരു രഹസ്യ കോഡ് കളി ഒളിപ്പിക്കുന്നു. ഓരോ കരുവിനും ഒരു നിറം തിരഞ്ഞെടുക്കുക, എന്നിട്ട് “പരിശോധിക്കുക” അമർത്തുക.</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>ജയിക്കാത്ത ഓരോ പരിശോധനയും ഒരു സൂചനാവരി ചേർക്കുന്നു. “സ്ഥാനം ശരി” നിങ്ങളുടെ ഊഹത്തിൽ ശരിയായ നിറത്തോടെ ശരിയായ സ്ഥാനത്തുള്ള കരുക്കളെ എണ്ണുന്നു. “നിറം ശരി” നിങ്ങളുടെ ഊഹത്തിൽ, എവിടെ നിന്നാലും, നിറം കോഡിലുള്ള കരുക്കളെ എണ്ണുന്നു; ശരിയായ സ്ഥാനത്തുള്ള കരു രണ്ടിലും എണ്ണപ്പെടും.</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>നിങ്ങൾക്ക് പത്ത് പരിശോധനകളുണ്ട്. ഒമ്പതാമത്തേതിനു ശേഷം കളി “അവസാന ഊഹം” എന്ന് മുന്നറിയിപ്പ് നൽകുന്നു; പത്താമത്തേതും പിഴച്ചാൽ, കീഴടങ്ങുമ്പോഴെന്നപോലെ, കളി കോഡ് കാണിച്ച് അവസാനിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, MIT അനുമതിപത്രപ്രകാരമുള്ള സ്വതന്ത്ര സോഫ്റ്റ്‌വെയർ.</translation>
    </message>
</context>
</TS>
