<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>אישור (&amp;O)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>יתד ראשונה (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>יתד שנייה (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>יתד שלישית (&amp;T)</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>בדיקת ניחוש (&amp;G)</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>רמזים</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>סדר:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>צבע יתד %1</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>ויתור (&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>יציאה (&amp;X)</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>White</source>
        <translation>לבן</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>ניצחת!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>ניחוש אחרון</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>הפסדת</translation>
    </message>
    <message>
        <source>The correct answer was, %1, %2, %3</source>
        <extracomment>The message that reveals the code: the colours of the first, second and third peg, in the order the frames stand, which in a right-to-left language is right to left. The names go in as they are, so prefer a form that puts no ending or particle after them (in Korean &quot;정답: %1, %2, %3&quot;).</extracomment>
        <translation>התשובה הנכונה הייתה: %1, %2, %3</translation>
    </message>
    <message>
        <source>Yellow</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>כחול</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>אדום</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>White</source>
        <comment>in the sentence that reveals the code</comment>
        <translation>לבן</translation>
    </message>
    <message numerus="yes">
        <source>Pegs correct: %1</source>
        <extracomment>The first half of a hint line: how many pegs have the right colour in the right place, %1. With the second half it must fit 169 pixels.</extracomment>
        <translation>
            <numerusform>יתדות נכונות: %1</numerusform>
            <numerusform>יתדות נכונות: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Colors Correct: %1</source>
        <extracomment>The second half of a hint line: how many pegs have a right colour wherever they are, %1.</extracomment>
        <translation>
            <numerusform>צבעים נכונים: %1</numerusform>
            <numerusform>צבעים נכונים: %1</numerusform>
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
        <translation>איך משחקים</translation>
    </message>
    <message>
        <source>The game hides a code of three coloured pegs. Choose a colour for each peg, then press Check Guess.</source>
        <translation>המשחק מסתיר קוד של שלוש יתדות צבעוניות. בחרו צבע לכל יתד, ואז לחצו על בדיקת ניחוש.</translation>
    </message>
    <message>
        <source>Each check that does not win adds a hint line. Pegs correct counts the pegs of your guess that have the right colour in the right place. Colors Correct counts the pegs of your guess whose colour is in the code, wherever they stand; a peg in its right place counts in both.</source>
        <extracomment>Name the two counts as the hint line does in your language, without the colon.</extracomment>
        <translation>כל בדיקה שאינה מנצחת מוסיפה שורת רמז. יתדות נכונות סופר את היתדות בניחוש שלכם שצבען נכון והן במקום הנכון. צבעים נכונים סופר את היתדות בניחוש שלכם שצבען נמצא בקוד, היכן שלא יעמדו; יתד במקומה הנכון נספרת בשניהם.</translation>
    </message>
    <message>
        <source>You have ten checks. After the ninth the game warns you with Last Guess; a tenth that misses shows the code and ends the game, as giving up does.</source>
        <extracomment>&quot;Last Guess&quot; is the warning&apos;s own text.</extracomment>
        <translation>יש לכם עשר בדיקות. אחרי התשיעית המשחק מזהיר אתכם בהודעה &quot;ניחוש אחרון&quot;; עשירית שמחטיאה חושפת את הקוד ומסיימת את המשחק, כמו ויתור.</translation>
    </message>
    <message>
        <source>Chromaquiz %1, free software under the MIT licence.</source>
        <extracomment>%1 is the version.</extracomment>
        <translation>Chromaquiz %1, תוכנה חופשית ברישיון MIT.</translation>
    </message>
</context>
</TS>
