// Descriptions of the graphics primitives and the clipping functions.
#include "Descriptions.h"
#include "DescriptionText.h"

namespace Descriptions {

#ifndef ZK_EDITION_GERMAN

// The English getters start here and are compiled when ZK_EDITION_GERMAN is not defined; the
// branch after #else defines the same function names with German text. One build contains one of
// the two sets, so a getter that is added, renamed or removed here has to be changed there as
// well, or one edition no longer links where the getter is used.
std::string getDescAddArrow() {
  // The argument is a list of groups, and each group is a braced list of strings. Here a single
  // group holds a single string; longer descriptions pass several groups, and tables pass several
  // strings within one group. Nothing is kept between calls, so each call hands the text to
  // describe() again.
  return describe({
      {"AddArrow() draws arrows whose line width, color, pattern and heads can be varied; the argument headLocation puts the arrowhead at the end (the default), at the beginning or at both ends."},
  });
}

// This text serves six clipping shapes: the getters for the polygon, rectangle, round rectangle,
// slice and smooth polygon return it unchanged. Its wording therefore has to stay free of
// statements that hold for ovals alone.
std::string getDescAddClipOval() {
  // Example for the argument type: the current area spans x from 0 to 100 and a new shape of the
  // same height spans 50 to 150. Then sect leaves 50 to 100, union gives 0 to 150 and diff leaves
  // 0 to 50. Since sect is the default, a shape added without a type cannot enlarge the area.
  return describe({
      {"The visibility of the graphic primitives can be limited to an area, the clipping area, by entering clipping functions."},
      {"Currently the clipping functions are supported only in Windows OS."},
      {"The clipping functions are set up like the primitives, and their arguments mean the same. The argument type combines several clipping functions: with \"type=sect\", the default, each clipping function is intersected with the current clipping area, so that a new clipping area can never be larger than the previous one; with \"type=union\" the current clipping area is extended by the area of the clipping function; with \"type=diff\" the new clipping area is the difference between the current clipping area and the area of the clipping function."},
  });
}

std::string getDescAddClipPolygon() {
  return getDescAddClipOval();
}

// A remark about rectangles alone needs a describe() call of its own here; written into
// getDescAddClipOval() it would also appear under the five other shapes.
std::string getDescAddClipRect() {
  return getDescAddClipOval();
}

// A reset adds no shape, so the shared text on shapes and on combining them does not fit and this
// getter has its own. The sentence on Windows is a copy of the one in getDescAddClipOval(): a
// change in platform support has to be entered in both getters and in both languages.
std::string getDescAddClipReset() {
  return describe({
      {"Currently the clipping functions are supported only in Windows OS."},
      {"AddClipReset() resets the clipping area to the width and height of the drawing or, when it stands within a view, to the width and height of the view."},
  });
}

// The shared text says that clipping arguments mean the same as those of the primitives, so the
// explanation of the curvature stays in getDescAddRoundRect().
std::string getDescAddClipRoundRect() {
  return getDescAddClipOval();
}

std::string getDescAddClipSlice() {
  return getDescAddClipOval();
}

std::string getDescAddClipSmoothPolygon() {
  return getDescAddClipOval();
}

// Ellipse stands for an outline and oval for a filled area: this text names a width, while that of
// getDescAddOval() names color and pattern alone. Mixing up the two would mislead the reader about
// which function takes a width.
std::string getDescAddEllipse() {
  return describe({
      {"AddEllipse() creates oval frames whose width, color and pattern can be varied."},
  });
}

std::string getDescAddFrame() {
  return describe({
      {"AddFrame() creates a rectangular frame whose width, color and pattern can be varied."},
  });
}

// The position of the coordinate origin is also stated in getDescAddPicture(), so the two
// sentences have to agree.
std::string getDescAddLine() {
  return describe({
      {"AddLine() adds lines whose line width, color and pattern can be varied; the coordinate origin lies in the upper left-hand corner of the drawing or view."},
  });
}

std::string getDescAddOval() {
  return describe({
      {"AddOval() creates oval areas whose color and pattern can be varied."},
  });
}

// The path is one flat list in which each constant is followed by its own count of values: none
// after 1, two after 2 and 3, four after 4, six after 5 and seven after 6. For example, "2 0 0 3
// 100 0 3 100 50 1" moves to the origin, draws two lines and closes the triangle.
std::string getDescAddPath() {
  // The second group is a table with one string per row. Rows that begin with five spaces continue
  // the row above them, so reordering the strings would attach a flag or an example to the wrong
  // constant.
  return describe({
      {"AddPath() is a very general and powerful function for drawing 2-D objects; its 1st argument pathData defines the shape of the object, and six path constants (1 to 6) are available for this."},
      {"1...close path",
       "2...move to: xPt yPt, e.g.: 2 100 100",
       "3...line to: xPt yPt, e.g.: 3 100 100",
       "4...quad. Bézier to: xControlPt yControlPt xEndPt yEndPt, e.g.: 4 50 20 100 100",
       "5...cubic Bézier to: xControlPt1 yControlPt1 xControlPt2 yControlPt2 xEndPt yEndPt",
       "     e.g.: 5 25 20 75 50 100 100",
       "6...elliptical arc to: xEndPt yEndPt xRadius yRadius x-axis-rotation large-arc-flag sweep-flag",
       "     x-axis-rotation: clockwise rotation in degrees",
       "     large-arc-flag: 0...arc ≤ 180 degrees, 1...arc > 180 degrees",
       "     sweep-flag: 0...counterclockwise, 1...clockwise"},
      {"Path constants and their values are separated by spaces, tabs or line feeds.",
       "The arguments fillColor, fillPattern, borderWidth, borderColor, borderPattern, shadowOffset, shadowColor and shadowPattern draw the object with a fill, a border and a shadow style if desired."},
      {"A path definition can consist of several partial paths, that is, pathData holds several closed paths; this defines objects with holes."},
  });
}

// The text splits the arguments in three: position and size are explained here, sourceType and
// sourceName are left to PictureStyle(), and location, adjustment and isProportional to
// BackgroundPict(). If those explanations move, these pointers have to follow.
std::string getDescAddPicture() {
  return describe({
      {"AddPicture() adds a picture, for example a company logo, to a drawing."},
      {"Three picture sources are supported: the clipboard (\"sourceType=clipboard\"), a file (\"sourceType=file\") or a resource (\"sourceType=resource\"); the arguments sourceType and sourceName are explained in detail under the PictureStyle() function in the Styles section."},
      {"The arguments left and top position the upper left-hand corner of the picture; the coordinate origin lies in the upper left-hand corner of the drawing or the view."},
      {"The arguments width and height scale the picture; when they are not given, the actual width and height of the picture are used."},
      {"The arguments location, adjustment and isProportional are explained in the Background section under the BackgroundPict() function."},
  });
}

std::string getDescAddPolygon() {
  return describe({
      {"AddPolygon() draws polygonal areas whose color and pattern can be varied; the arguments scanDirection and listOfCoords are explained with the AddPolyline() function."},
  });
}

// This is the one place that explains scanDirection and the coordinate list; the texts for
// AddPolygon(), AddSmoothPolygon() and AddSmoothPolyline() send the reader here. Shortening it
// would leave those three incomplete.
std::string getDescAddPolyline() {
  // For the points (10,20) and (30,40) the list is "10 30 20 40" with xxyy and "10 20 30 40" with
  // xyxy. The second list read as xxyy would give the points (10,30) and (20,40) instead, which is
  // why the order has to be stated.
  return describe({
      {"AddPolyline() draws continuous straight lines whose line width, color and pattern can be varied."},
      {"The argument scanDirection offers two ways of entering the coordinates: first all x-coordinates, then all y-coordinates (\"scanDirection=xxyy\"); or the x- and y-coordinate of the 1st polygon point, then those of the 2nd polygon point, and so on (\"scanDirection=xyxy\")."},
      {"All coordinate values are separated by spaces, tabs or line feeds."},
  });
}

std::string getDescAddRect() {
  return describe({
      {"AddRect() draws rectangular areas whose color and pattern can be varied."},
  });
}

// The curvature paragraph appears again in getDescAddRoundRect(), differing only in the function
// names at its end. A new rule for hCurvature or vCurvature belongs in both.
std::string getDescAddRoundFrame() {
  return describe({
      {"AddRoundFrame() creates frames with rounded corners whose width, color and pattern can be varied."},
      {"The arguments hCurvature and vCurvature control the curvature: the greater they are, the greater the rounding of the corners; with \"hCurvature=0\" and \"vCurvature=0\" the rounding disappears and AddRoundFrame() turns into AddFrame()."},
  });
}

std::string getDescAddRoundRect() {
  return describe({
      {"AddRoundRect() draws rectangles with rounded corners whose color and pattern can be varied."},
      {"The arguments hCurvature and vCurvature control the curvature: the greater they are, the greater the rounding of the corners; with \"hCurvature=0\" and \"vCurvature=0\" the rounding disappears and AddRoundRect() turns into AddRect()."},
  });
}

// The angles are left to the AddArc() description, so innerRadius is the argument explained here.
// It is a percentage and not a length: on a half axis of 80 pixels, a value of 50 gives an inner
// radius of 40 pixels, and the default 0 leaves no hole.
std::string getDescAddSlice() {
  return describe({
      {"AddSlice() draws oval slices whose color and pattern can be varied; the arguments startAngle and arcAngle are explained with the AddArc() function; the argument innerRadius draws ring-shaped sectors, the inner radius being given in percent of the half axis, from 0 (the default) to 100."},
  });
}

std::string getDescAddSmoothPolygon() {
  return describe({
      {"AddSmoothPolygon() draws areas with smooth borders whose color and pattern can be varied; scanDirection and listOfCoords are explained with the AddPolyline() function."},
  });
}

std::string getDescAddSmoothPolyline() {
  return describe({
      {"AddSmoothPolyline() draws smooth lines whose line width, color and pattern can be varied; scanDirection and listOfCoords are explained with the AddPolyline() function."},
  });
}

// The number of symbols and the name of the PDF are plain text that nothing here derives or
// checks. When a symbol is added, the count has to be edited by hand in both languages.
std::string getDescAddSymbol() {
  return describe({
      {"AddSymbol() draws symbols whose size, line width, color and pattern can be varied; the arguments hCenter and vCenter give the center of the symbol, and its appearance is controlled by the arguments symbolType, symbolSize, lineWidth, symbolColor and symbolPattern; a total of 18 symbols is available at present, and an overview of the predefined symbols is given in \"zkReference.pdf\"."},
  });
}

// The meaning of hPosition depends on the alignment. With hPosition 100 and a text 40 wide, the
// text covers 100 to 140 when left-justified, 80 to 120 when centered and 60 to 100 when
// right-justified.
std::string getDescAddText() {
  // The doubled backslash puts the two characters \n into the text, so the reader sees what to
  // type; a single one would insert a real line break. In the ellipsis table the numbers are part
  // of the strings, and the default is row 3, not the first row.
  return describe({
      {"For left-justified text (the default) hPosition gives the left border of the text, for centered text (\"alignment=center\") its center, and for right-justified text (\"alignment=right\") its right border. The argument vPosition gives the vertical position of the first line of text, more precisely its base line. Texts of several lines are made by inserting a line feed \"\\n\"."},
      {"With \"orientation=0\" (in degrees) the text is laid out horizontally (the default); with a positive orientation it is turned clockwise, with a negative one counterclockwise. When a maximum width is set (\"maxWidth>0\"), a longer text of several lines is set as continuous text with automatic word wrap; the argument maxHeight controls the height of the text block; a text that does not fit completely into the area given by maxWidth and maxHeight is shortened as the argument ellipsisPosition says, for which five options are available:",
       "ellipsisPosition=0: the text is clipped at the end, without an ellipsis",
       "ellipsisPosition=1: the text is clipped at the beginning (...text)",
       "ellipsisPosition=2: the text is clipped in the middle (text...text)",
       "ellipsisPosition=3: the text is clipped at the end (text...) (default)",
       "ellipsisPosition=4: the text is clipped at the beginning and at the end (...text...)"},
      {"By default \"maxWidth=-1\" and \"maxHeight=-1\" are set, that is, no constraint of width or height and so no automatic word wrap."},
  });
}

#else

// From here on the German edition defines the same functions. The argument names are German too,
// such as pfeilposition for headLocation, so they cannot be copied from one branch to the other.
std::string getDescAddArrow() {
  return describe({
      {"AddArrow() zeichnet Pfeile, deren Linienbreite, Farbe, Muster und Spitzen verändert werden können; das Argument pfeilposition setzt die Pfeilspitze an das Ende (Voreinstellung), an den Anfang oder an beide Enden."},
  });
}

std::string getDescAddClipOval() {
  // The argument is called typ here, but its values sect, union and diff are the same as in
  // English. They are constants for the reader to type and must not be translated.
  return describe({
      {"Die Sichtbarkeit der grafischen Basisfunktionen lässt sich durch Clipping-Funktionen auf einen Bereich, den Clipping-Bereich, beschränken."},
      {"Derzeit werden die Clipping-Funktionen nur unter Windows unterstützt."},
      {"Die Clipping-Funktionen sind wie die Basisfunktionen aufgebaut, und ihre Argumente bedeuten dasselbe. Das Argument typ verknüpft mehrere Clipping-Funktionen: mit \"typ=sect\", der Voreinstellung, wird jede Clipping-Funktion mit dem aktuellen Clipping-Bereich geschnitten, so dass ein neuer Clipping-Bereich nie größer als der vorige sein kann; mit \"typ=union\" wird der aktuelle Clipping-Bereich um die Fläche der Clipping-Funktion erweitert; mit \"typ=diff\" ist der neue Clipping-Bereich die Differenz aus dem aktuellen Clipping-Bereich und der Fläche der Clipping-Funktion."},
  });
}

// The forwarding matches the English branch: the same five shapes return the oval text, and the
// reset below keeps its own.
std::string getDescAddClipPolygon() {
  return getDescAddClipOval();
}

std::string getDescAddClipRect() {
  return getDescAddClipOval();
}

std::string getDescAddClipReset() {
  return describe({
      {"Derzeit werden die Clipping-Funktionen nur unter Windows unterstützt."},
      {"AddClipReset() setzt den Clipping-Bereich auf Breite und Höhe der Zeichnung zurück oder, wenn es innerhalb einer Ansicht steht, auf Breite und Höhe der Ansicht."},
  });
}

std::string getDescAddClipRoundRect() {
  return getDescAddClipOval();
}

std::string getDescAddClipSlice() {
  return getDescAddClipOval();
}

std::string getDescAddClipSmoothPolygon() {
  return getDescAddClipOval();
}

std::string getDescAddEllipse() {
  return describe({
      {"AddEllipse() erzeugt ovale Rahmen, deren Breite, Farbe und Muster verändert werden können."},
  });
}

std::string getDescAddFrame() {
  return describe({
      {"AddFrame() erzeugt einen rechteckigen Rahmen, dessen Breite, Farbe und Muster verändert werden können."},
  });
}

std::string getDescAddLine() {
  return describe({
      {"AddLine() fügt Linien hinzu, deren Linienbreite, Farbe und Muster verändert werden können; der Koordinatenursprung liegt in der linken oberen Ecke der Zeichnung oder Ansicht."},
  });
}

std::string getDescAddOval() {
  return describe({
      {"AddOval() erzeugt ovale Flächen, deren Farbe und Muster verändert werden können."},
  });
}

// The German text has three groups where the English has four, because the rules on separators,
// styles and partial paths are joined in one string. The branches have to agree in content, not in
// the number of groups.
std::string getDescAddPath() {
  // Umlauts, é and ≤ stand directly in narrow string literals, so the bytes in the result depend
  // on the encoding in which the file is saved and compiled. Saving it in another encoding can
  // change the displayed text without any error.
  return describe({
      {"AddPath() ist eine sehr allgemeine und leistungsfähige Funktion zum Zeichnen von 2-D-Objekten; ihr 1. Argument pfaddaten legt die Form des Objekts fest, und dafür stehen sechs Pfadkonstanten (1 bis 6) zur Verfügung."},
      {"1...Pfad schließen",
       "2...gehe zu: xPt yPt, z.B.: 2 100 100",
       "3...Linie zu: xPt yPt, z.B.: 3 100 100",
       "4...quadr. Bézierkurve zu: xKontrollPt yKontrollPt xEndPt yEndPt, z.B.: 4 50 20 100 100",
       "5...kubische Bézierkurve zu: xKontrollPt1 yKontrollPt1 xKontrollPt2 yKontrollPt2 xEndPt yEndPt",
       "     z.B.: 5 25 20 75 50 100 100",
       "6...elliptischer Bogen zu: xEndPt yEndPt xRadius yRadius x-Achsen-Drehung Großer-Bogen-Flag Richtungs-Flag",
       "     x-Achsen-Drehung: Drehung im Uhrzeigersinn in Grad",
       "     Großer-Bogen-Flag: 0...Bogen ≤ 180 Grad, 1...Bogen > 180 Grad",
       "     Richtungs-Flag: 0...gegen den Uhrzeigersinn, 1...im Uhrzeigersinn"},
      {"Pfadkonstanten und ihre Werte werden durch Leerzeichen, Tabulatoren oder Zeilenvorschübe getrennt; die Argumente füllfarbe, füllmuster, rahmenbreite, rahmenfarbe, rahmenmuster, schattenabstand, schattenfarbe und schattenmuster zeichnen das Objekt auf Wunsch mit Füllung, Rahmen und Schatten. Eine Pfaddefinition kann aus mehreren Teilpfaden bestehen, pfaddaten enthält dann mehrere geschlossene Pfade; so entstehen Objekte mit Löchern."},
  });
}

// The argument is named quelle, yet its values clipboard, file and resource stay English, as
// elsewhere in this branch.
std::string getDescAddPicture() {
  return describe({
      {"AddPicture() fügt einer Zeichnung ein Bild hinzu, zum Beispiel ein Firmenlogo."},
      {"Drei Bildquellen werden unterstützt: die Zwischenablage (\"quelle=clipboard\"), eine Datei (\"quelle=file\") oder eine Ressource (\"quelle=resource\"); die Argumente quelle und name werden ausführlich bei der Funktion PictureStyle() im Abschnitt Stile erklärt."},
      {"Die Argumente links und oben legen die linke obere Ecke des Bildes fest; der Koordinatenursprung liegt in der linken oberen Ecke der Zeichnung oder der Ansicht."},
      {"Die Argumente breite und höhe skalieren das Bild; ohne Angabe werden die tatsächliche Breite und Höhe des Bildes verwendet."},
      {"Die Argumente platzierung, angleichung und istProportional werden im Abschnitt Hintergrund bei der Funktion BackgroundPict() erklärt."},
  });
}

std::string getDescAddPolygon() {
  return describe({
      {"AddPolygon() zeichnet polygonale Flächen, deren Farbe und Muster verändert werden können; die Argumente koordReihenfolge und koordListe werden bei der Funktion AddPolyline() erklärt."},
  });
}

// As in English, three other getters rely on this explanation, here under the names
// koordReihenfolge and koordListe. Renaming either argument means editing those texts too.
std::string getDescAddPolyline() {
  return describe({
      {"AddPolyline() zeichnet zusammenhängende gerade Linien, deren Linienbreite, Farbe und Muster verändert werden können."},
      {"Das Argument koordReihenfolge bietet zwei Arten, die Koordinaten einzugeben: zuerst alle x-Koordinaten, dann alle y-Koordinaten (\"koordReihenfolge=xxyy\"); oder x- und y-Koordinate des 1. Polygonpunkts, dann die des 2. Polygonpunkts, und so weiter (\"koordReihenfolge=xyxy\")."},
      {"Alle Koordinatenwerte werden durch Leerzeichen, Tabulatoren oder Zeilenvorschübe getrennt."},
  });
}

std::string getDescAddRect() {
  return describe({
      {"AddRect() zeichnet rechteckige Flächen, deren Farbe und Muster verändert werden können."},
  });
}

std::string getDescAddRoundFrame() {
  return describe({
      {"AddRoundFrame() erzeugt Rahmen mit abgerundeten Ecken, deren Breite, Farbe und Muster verändert werden können."},
      {"Die Argumente hKrümmung und vKrümmung steuern die Krümmung: je größer sie sind, desto stärker werden die Ecken gerundet; mit \"hKrümmung=0\" und \"vKrümmung=0\" verschwindet die Rundung, und AddRoundFrame() wird zu AddFrame()."},
  });
}

std::string getDescAddRoundRect() {
  return describe({
      {"AddRoundRect() zeichnet Rechtecke mit abgerundeten Ecken, deren Farbe und Muster verändert werden können."},
      {"Die Argumente hKrümmung und vKrümmung steuern die Krümmung: je größer sie sind, desto stärker werden die Ecken gerundet; mit \"hKrümmung=0\" und \"vKrümmung=0\" verschwindet die Rundung, und AddRoundRect() wird zu AddRect()."},
  });
}

// The range from 0 to 100 percent and the default 0 are repeated from the English text and have to
// change together with it.
std::string getDescAddSlice() {
  return describe({
      {"AddSlice() zeichnet ovale Segmente, deren Farbe und Muster verändert werden können; die Argumente startwinkel und öffnungswinkel werden bei der Funktion AddArc() erklärt; das Argument innenradius zeichnet ringförmige Sektoren, wobei der Innenradius in Prozent der Halbachse angegeben wird, von 0 (Voreinstellung) bis 100."},
  });
}

std::string getDescAddSmoothPolygon() {
  return describe({
      {"AddSmoothPolygon() zeichnet Flächen mit geglätteten Rändern, deren Farbe und Muster verändert werden können; koordReihenfolge und koordListe werden bei der Funktion AddPolyline() erklärt."},
  });
}

std::string getDescAddSmoothPolyline() {
  return describe({
      {"AddSmoothPolyline() zeichnet geglättete Linien, deren Linienbreite, Farbe und Muster verändert werden können; koordReihenfolge und koordListe werden bei der Funktion AddPolyline() erklärt."},
  });
}

// The reference PDF has a German file name of its own, so a renamed document has to be entered
// separately in each branch.
std::string getDescAddSymbol() {
  return describe({
      {"AddSymbol() zeichnet Symbole, deren Größe, Linienbreite, Farbe und Muster verändert werden können; die Argumente hPosition und vPosition geben den Mittelpunkt des Symbols an, und sein Aussehen steuern die Argumente symboltyp, symbolgröße, strichstärke, symbolfarbe und symbolmuster; derzeit stehen insgesamt 18 Symbole zur Verfügung, eine Übersicht der vordefinierten Symbole gibt \"zkReferenz.pdf\"."},
  });
}

// The first English group is split in two here, one for hPosition and one for vPosition, which
// makes four groups instead of three. The five rows on shortening still have to follow their
// introductory sentence within the same group, because that sentence ends in a colon.
std::string getDescAddText() {
  return describe({
      {"Bei linksbündigem Text (Voreinstellung) gibt hPosition den linken Rand des Textes an, bei zentriertem Text (\"ausrichtung=center\") seine Mitte und bei rechtsbündigem Text (\"ausrichtung=right\") seinen rechten Rand."},
      {"Das Argument vPosition gibt die senkrechte Lage der ersten Textzeile an, genauer ihre Grundlinie. Mehrzeilige Texte entstehen durch Einfügen eines Zeilenvorschubs \"\\n\"."},
      {"Mit \"neigungswinkel=0\" (in Grad) wird der Text waagrecht gesetzt (Voreinstellung); mit einem positiven Neigungswinkel wird er im, mit einem negativen gegen den Uhrzeigersinn gedreht. Ist eine größte Breite gesetzt (\"maxBreite>0\"), wird ein längerer Text als Fließtext mit automatischem Zeilenumbruch gesetzt; das Argument maxHöhe steuert die Höhe des Textblocks; ein Text, der nicht ganz in die durch maxBreite und maxHöhe gegebene Fläche passt, wird gekürzt, wie das Argument auslassungsPosition es angibt, für das fünf Möglichkeiten zur Verfügung stehen:",
       "auslassungsPosition=0: der Text wird am Ende gekürzt, ohne Auslassungspunkte",
       "auslassungsPosition=1: der Text wird am Anfang gekürzt (...Text)",
       "auslassungsPosition=2: der Text wird in der Mitte gekürzt (Text...Text)",
       "auslassungsPosition=3: der Text wird am Ende gekürzt (Text...) (Voreinstellung)",
       "auslassungsPosition=4: der Text wird am Anfang und am Ende gekürzt (...Text...)"},
      {"Voreingestellt sind \"maxBreite=-1\" und \"maxHöhe=-1\", also keine Beschränkung von Breite oder Höhe und damit kein automatischer Zeilenumbruch."},
  });
}

#endif

}  // namespace Descriptions
