<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>chromaquiz::frmChromaquiz</name>
    <message>
        <source>&amp;First Peg</source>
        <translation>&amp;Primera ficha</translation>
    </message>
    <message>
        <source>&amp;Second Peg</source>
        <translation>&amp;Segunda ficha</translation>
    </message>
    <message>
        <source>&amp;Third Peg</source>
        <translation>&amp;Tercera ficha</translation>
    </message>
    <message>
        <source>Check &amp;Guess</source>
        <translation>&amp;Comprobar jugada</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Orden:</translation>
    </message>
    <message>
        <source>Colour of peg %1</source>
        <translation>Color de la ficha %1</translation>
    </message>
    <message>
        <source>&amp;I Give Up!</source>
        <translation>¡Me &amp;rindo!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>Last Guess</source>
        <translation>Último intento</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>Has perdido</translation>
    </message>
    <message>
        <source>Pegs correct: %1 Colors Correct: %2</source>
        <extracomment>One line of the hint log: pegs of the right colour in the right place, then pegs of a right colour wherever they are. Must fit 169 pixels.</extracomment>
        <translation>En su sitio: %1 Color correcto: %2</translation>
    </message>
    <message>
        <source>The correct answer was, %1, %2, %3</source>
        <extracomment>The message that reveals the code: its three colours, left to right.</extracomment>
        <translation>La respuesta correcta era: %1, %2, %3</translation>
    </message>
</context>
</TS>
