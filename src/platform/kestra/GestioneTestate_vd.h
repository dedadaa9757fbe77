#pragma once
// The title-block manager of the second back-end: a title block is a
// template (frame, captions and variable places) whose places receive the
// values of a variables list when it is loaded into a drawing. The default
// template is drawn by whoever owns the manager (the drawing window), through
// the callback DisegnaModelloTestata; coordinates are sheet millimetres.
#include <functional>
#include <string>
#include <vector>

namespace kestra {

class TDXFReaderD_vd;

// One variable: the value shown, its alignment (two letters), the tag that
// marks its place in the template, its text height, a second real (unused),
// and for a multi-line value the width its lines are broken to (mm).
struct TGestioneTestate_vd_Oggetto_Variabile {
    std::string Valore;
    std::string Allineamento = "LC";
    std::string Tag;
    double Altezza = 2.5;
    double Reale2 = 0;
    bool MultiRiga = false;
    double Larghezza = 0;
};
using TVariabiliTestata = std::vector<TGestioneTestate_vd_Oggetto_Variabile>;

class TFormGestioneTestate_vd {
public:
    // Draws the default template into the reader: sheet width and height
    // (mm) and the variables whose places it sets.
    using TDisegnaModello =
        std::function<void(TDXFReaderD_vd& reader, double larghezza, double altezza, const TVariabiliTestata& v)>;
    TDisegnaModello DisegnaModelloTestata;

    // The layer the variables are written on.
    std::string LivelloVariabili = "TESTATA";

    // Loads the template `nome` into the reader (the default one: no other
    // is kept) with the values of the list in its places. Without a
    // template callback the reader is left empty.
    void CaricaTestata(TDXFReaderD_vd& reader, const std::string& nome, double larghezza, double altezza,
                       const TVariabiliTestata& variabili);
    // The place of a variable at (x, y): its value with the variable's
    // alignment and height times `fattore`; a multi-line value is broken
    // into lines of the variable's width, going down from y. With
    // `soloTag` the tag is written instead of the value (the template as
    // edited).
    static void AddVariabile(TDXFReaderD_vd& reader, const TGestioneTestate_vd_Oggetto_Variabile& v, double x,
                             double y, double fattore, bool soloTag, const std::string& layer = "TESTATA");
    // The lines a multi-line value is written as: broken at line feeds and,
    // by words, where a line would be wider than `larghezza` for text of
    // height `altezza` (a character taken as 0.8 of the height wide).
    static std::vector<std::string> RigheValore(const std::string& valore, double altezza, double larghezza);
};

} // namespace kestra
