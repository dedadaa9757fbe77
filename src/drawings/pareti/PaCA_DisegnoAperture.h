#pragma once
// The elevation of a wall with openings, designed by piers and lintels:
// the wall check keeps one record per pier section (its vertical,
// horizontal and edge bars) and per lintel end (its longitudinal bars,
// stirrups and diagonal bars), not one per panel, so the layered wall
// sheet cannot draw it. A wall of several panels one above another keeps
// them panel by panel from the lowest, each marked with its panel. Here the piers and lintels are found again from the
// wall's openings as the check cut them, matched with their records, and
// their bars laid in elevation: the vertical and horizontal bars of each
// pier, the ties of its confined ends, the lintels' bars anchored in the
// piers beside them with their stirrups, the diagonal bars of coupling
// beams; every bar group with its position number and a schedule.
//
// Coordinates: cm, x along the wall from its start (as the check measures
// it), y up from the wall's base (the lowest panel's); diameters whole mm.
#include <algorithm>
#include <string>
#include <vector>

#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UFerriParete.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "drawings/fondazioni/Modexp_dxfreader.h"
#include "platform/vantor/Strutture.h"

namespace drawings::pareti {

// The plan section of a pier as the sheet draws it under the elevation, in
// the pier's own coordinates: x along the wall from the pier's start, y
// across the wall from its face (0 to the thickness); cm, diameters mm.
struct TBarraSezioneMaschio {
    double x = 0, y = 0;
    int Fi = 0;
};
struct TSezioneMaschioAperture {
    vantor::TVetPointS Contorno;                 // closed
    std::vector<vantor::TVetPointS> Nuclei;      // a block wall's concrete cores, closed
    std::vector<TBarraSezioneMaschio> Barre;     // the vertical bars end-on
    std::vector<vantor::TVetPointS> Orizzontali; // one course of horizontal bars, each face
    std::vector<vantor::TVetPointS> Legature;    // the confined ends' ties, closed
    std::vector<vantor::TVetPointS> Bordi;       // the edge stirrups at its two ends, closed
};
// A pier as its two section records lay it: vertical bars in `Righe` rows
// over its length (at the block's cores in a block-formwork wall), one at
// each face or as many a row as the block holds, horizontal bars at each
// face, the confined length at each end with its edge ties (0: none
// designed). `PosizioniV` the rows' abscissae along the wall, `PosizioniT`
// the bars of a row across it, `PosizioniO` the horizontal bars across it.
struct TMaschioGrafAperture {
    checks::TMaschioAperture Geo; // heights from the wall's base
    int Pannello = 0;             // the panel (0 the lowest)
    int FiV = 0, Righe = 0, FiO = 0;
    double PassoV = 0, PassoO = 0;
    double LConf = 0, PassoTie = 0;
    int FiTie = 0;
    std::vector<double> PosizioniV, PosizioniT, PosizioniO;
    // A critical-zone pier's confined end bands and web, where its record
    // keeps them: the diameter of each row of `PosizioniV` (empty: every
    // row `FiV`) and whether the row is in a confined end; `FiC` the web's.
    std::vector<int> DiametriV;
    std::vector<bool> ConfinataV;
    int FiC = 0;
    // The D.M. 2008 edge stirrups of its two ends within the critical
    // height, as its base section's record keeps them (none: absent).
    checks::TInfittimentoBordiPareteCA Bordi;
    // Where each end's stirrups stand along the wall (axis to axis), from
    // the pier's end to the first row at least the designed reach from its
    // end row: a stirrup closes round a bar; 0, 0 for an end without.
    double BordoSx0 = 0, BordoSx1 = 0, BordoDx0 = 0, BordoDx1 = 0;
    TSezioneMaschioAperture Sezione;
    int FiRiga(std::size_t i) const { return i < DiametriV.size() && DiametriV[i] > 0 ? DiametriV[i] : FiV; }
};
// A lintel as its end records lay it: `NumLong` the record's count of
// bars of `FiLong`, `Ferri` their rows as the check laid them (an ordinary
// lintel's count at the top and as many at the bottom, a block lintel's
// the whole section's in its courses), stirrups, the diagonal bars of a
// coupling beam (`BarreDiag` a diagonal) in their two cages with their
// hoops.
struct TTraveGrafAperture {
    checks::TTraveAperture Geo; // heights from the wall's base; Foro within its panel
    int Pannello = 0;
    int FiLong = 0, NumLong = 0, FiStaffe = 0, FiDiag = 0, BarreDiag = 0;
    checks::TFerriLongitudinaliTrave Ferri;
    double PassoStaffe = 0;
    bool Diagonali = false;
    checks::TGabbieTraveAperture Gabbie;
};
// One bar group of the elevation: the bars drawn (each a polyline), their
// diameter, how many bars the group holds (the two faces, the layers of a
// lintel), the length of one bar and its position number.
// `Bordo`: the edge stirrups of a pier's end (horizontal, closed round the
// end rows); `Gabbia`: the hoops round a coupling beam's diagonal cages,
// each drawn square to its cage's axis across the cage's depth.
enum class TTipoFerroAperture { Verticale, Orizzontale, Legatura, Longitudinale, Staffa, Diagonale, Bordo, Gabbia };
struct TGruppoFerriAperture {
    TTipoFerroAperture Tipo = TTipoFerroAperture::Verticale;
    std::vector<vantor::TVetPointS> Barre;
    // The shape of one bar, as the bar schedule bends it (stirrups and
    // ties closed in their section, hooks included): its length is
    // `Lunghezza`.
    vantor::TVetPointS Sagoma;
    int Fi = 0, Numero = 0, Posizione = 0;
    int Pannello = 0; // of its pier or lintel
    double Lunghezza = 0;
    double AltezzaBordo = 0; // edge stirrups: the height they are laid over, from the pier's base
    // The design's spacing of bars laid at a spacing (cm, 0 for the others):
    // the elevation's mark says it, not the even spacing they are laid at,
    // which is never wider and rounded could read wider.
    double Passo = 0;
    bool Ripresa = false;    // starter bars in the foundation
    // A coupling beam's face mesh (both faces): its rows along the lintel,
    // or with `Trasversale` its straight bars across the lintel's depth,
    // marked as the stirrups "Ø10/10". Their marks are placed after the
    // cages' and the lintel's own bars', sliding along their bars.
    bool Pelle = false, Trasversale = false;
    std::string Descrizione;
};
// One panel of the wall: its base over the wall's base, its height and
// thickness; its top's height over its base at the wall's start and end
// (H both under a flat top; under a sloping top the higher is H), the top
// straight between them.
struct TPannelloGrafAperture {
    double Z0 = 0, H = 0, Spessore = 0;
    double HIni = 0, HFin = 0;
    // The top's height over the panel's base at the abscissa x of a wall L
    // long, and the least over [a, b] (a straight top's is at an end).
    double Sommita(double x, double L) const
    {
        if (HIni == HFin || !(L > 0))
            return HIni;
        return HIni + (HFin - HIni) * std::clamp(x / L, 0.0, 1.0);
    }
    double SommitaMin(double a, double b, double L) const { return std::min(Sommita(a, L), Sommita(b, L)); }
    bool Inclinata() const { return HIni != HFin; }
};
struct TGraficizzAperture {
    bool Ok = false;
    std::string Motivo;     // why not drawable
    // H the whole wall's height; Spessore the lowest panel's thickness.
    double L = 0, H = 0, Spessore = 0, Copriferro = 0, Ancoraggio = 40;
    // The foundation (raft, beam or plate) under the lowest panel, its
    // depth below the wall's base (0: none): the piers' bars start from
    // starter bars anchored in it.
    double HFondazione = 0;
    // A wall on the top panel.
    bool PareteSopra = false, Blocchi = false;
    // The coupling beams take the mesh of each lateral face the model's
    // code asks of them (RetePelleTraveAccNormativa).
    bool RetePelle = false;
    vantor::TNormativa Normativa = vantor::TNormativa::Norm0;
    std::vector<TPannelloGrafAperture> Pannelli;
    std::vector<checks::TForoParete> Fori; // every panel's, heights from the wall's base
    std::vector<TMaschioGrafAperture> Maschi;
    std::vector<TTraveGrafAperture> Travi;
    std::vector<TGruppoFerriAperture> Gruppi;  // in position order, from 1
    // What the sheet tells of bars the wall cannot hold as the code asks
    // (an anchorage longer than the room at a wall's end), in Italian.
    std::vector<std::string> Avvisi;
    std::vector<int> AvvisiTrave; // each warning's lintel, 1-based in Travi (0: the wall's)
};

// Whether the design output is that of a wall designed by piers and
// lintels (its first record a pier section's).
bool PareteProgettataPerMaschi(const checkdata::TOutputPSCA& out);
// The elevation's data from the wall-check input (its panels and their
// openings) and its design output. Not drawable, with the reason, when the
// records are not as many as the piers' sections and the lintels' ends of
// the openings of every panel, when a record of a wall of several panels
// is marked with another panel, when a lintel record stands elsewhere
// than the opening gives, or when a record has no bars.
TGraficizzAperture CalcolaGraficizzAperture(const checkdata::TInputPSCA& in, const checkdata::TOutputPSCA& out);
// The sheet: title, outline, openings (crossed), piers' and lintels' bars,
// the position marks, the dimensions of the openings, the schedule
// "Distinta ferri" at the right and the piers' sections below, drawn
// kIngrandimentoSezioniMaschi times larger: on a sheet at 1:scalaFoglio
// each caption states the scale they print at ("(Scala 1:25)" at 1:50),
// none when the sheet's scale is not known (0). The number of sections
// drawn.
inline constexpr int kIngrandimentoSezioniMaschi = 2;
int DisegnaPareteAperture(fondazioni::TDestinazioneDxf& d, const TGraficizzAperture& g, const std::string& titolo,
                          int scalaFoglio = 0);
// The bar groups into the wall's schedules as the rebar schedule reads
// them (vertical and diagonal bars, horizontal and lintel bars, ties and
// stirrups), each shape with its count and the sheet's position number,
// and the wall's outline.
checks::TGrafFerriParete GrafFerriDaAperture(const TGraficizzAperture& g);

} // namespace drawings::pareti
