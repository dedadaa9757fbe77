/*
 * Turns picks and frame values of the 3D model editor into edits of the movra model. Panel3D1Input
 * is the entry for picked points: it decodes the codes, runs the branches whose buttons are down,
 * and refreshes the selection and the frame in the shared TStatoMod3D. The remaining functions
 * work on a TInputMovra without that state; they report bad input by throwing EMovra, which
 * Panel3D1Input turns into a message. Element lists of type TInfoElemMod3d are 1-based, with a
 * placeholder at index 0. Edits are gathered into groups closed by terminaGruppoOpInput, so a
 * caller chaining several edits passes ultimaOpGruppo true on the last one only.
 */
#include "modeleditor/UPuntiMod3D.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "modeleditor/UInputMod3D.h"
#include "modeleditor/UServiziMod3D.h"
#include "modeleditor/UStatoMod3D.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica3d.h"

namespace modeleditor {

using namespace nubrel;
using vantor::EMovra;
using vantor::TPoint3DS;
namespace M3 = vantor::Matematica3d;
using enum TTipoElemMod3d;
using enum TBottoneMod3D;

namespace {

constexpr double TollNodiP = 0.05; // cm: the model keeps one decimal
// Bending about the two cross-section axes: release bits of degrees 4 and 5.
constexpr uint8_t CernieraFlessione = 16 | 32;

int32_t InfoAsteP(int op) { return GetEventoModifica_Info(CodiceElemento::Aste, op, {6}); }

TPoint3DS CoordP(const TInputMovra& m, int piano, int num)
{
    const auto n = m.GestioneNodi.getNodo(piano, num);
    return {n.X, n.Y, n.Z};
}

double DistP(const TPoint3DS& a, const TPoint3DS& b)
{
    // Widening the first operand of each difference makes the subtraction itself run in double.
    return std::hypot(double(b.X) - a.X, double(b.Y) - a.Y, double(b.Z) - a.Z);
}

void VerificaSezioneP(const TInputMovra& m, int sezione)
{
    // Section types are numbered from 1, so 0 is rejected like any number past the end of the
    // table.
    if (sezione < 1 || sezione > m.EditorTipologie.numTipologie())
        throw EMovra("Tipologia inesistente: " + std::to_string(sezione));
}

std::string F1P(double v)
{
    // One decimal matches the precision of the model: 12.34 becomes "12.3".
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

} // namespace

// ------------------------------------------------------------ member frame
TGiacituraAsta GiacituraAsta(const TPoint3DS& a, const TPoint3DS& b)
{
    // The tolerances of the member input: the model keeps one decimal.
    if (std::hypot(double(b.X) - a.X, double(b.Y) - a.Y) < TollNodiP)
        return TGiacituraAsta::Verticale;
    // The vertical test comes first, so two coincident points count as vertical. A rise of 0.04
    // over a 300 cm span is still horizontal, a rise of 0.1 is inclined.
    if (std::abs(double(b.Z) - a.Z) < TollNodiP)
        return TGiacituraAsta::Orizzontale;
    return TGiacituraAsta::Inclinata;
}

// Same classification for a stored member, taken from the coordinates of its two ends.
TGiacituraAsta GiacituraAsta(const TInputMovra& m, int piano, int num)
{
    TPoint3DS a, b;
    EstremiAsta(m, piano, num, a, b);
    return GiacituraAsta(a, b);
}

namespace {

// The name begins with one of the words, whatever its case.
bool NomeIniziaCon(const std::string& nome, std::initializer_list<const char*> parole)
{
    // The cast to unsigned char is needed because tolower has undefined behaviour on negative
    // values, which accented letters can produce where char is signed.
    std::string n;
    for (char c : nome)
        n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Leading blanks are skipped. A name that is empty or all blanks gives npos and matches no
    // word.
    const auto inizio = n.find_first_not_of(' ');
    for (const char* p : parole)
        if (inizio != std::string::npos && n.compare(inizio, std::strlen(p), p) == 0)
            return true;
    return false;
}

} // namespace

// Picks the section type offered for a new member of lie g, from the strongest hint to the
// weakest: the last type used for that lie, the type most used by such members in the model, a
// type whose name suits the lie, then the first type that is not a foundation one.
int SezionePredefinitaAsta(const TInputMovra& m, TGiacituraAsta g, const TUltimeSezioniAste& ultime)
{
    const auto& tip = m.EditorTipologie;
    const int nt = tip.numTipologie();
    // The range test must stay ahead of eFondazione, so that the table is not asked about a number
    // it does not hold, such as a remembered type beyond its present end.
    auto adatta = [&](int t) { return t >= 1 && t <= nt && !tip.eFondazione(t); };
    // The remembered types are indexed by the numeric value of the lie, so TUltimeSezioniAste
    // needs one slot for each TGiacituraAsta value.
    const int ultima = ultime[static_cast<std::size_t>(g)];
    if (adatta(ultima))
        return ultima;
    // The model's members of the same lie: their most used type (the lowest
    // number on a tie).
    std::vector<int> uso(static_cast<std::size_t>(nt) + 1, 0);
    // Storeys run from 0 to numPiani inclusive, while members within a storey are numbered from 1.
    for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const int t = m.GestioneAste.getAsta1(s, n).Sezione;
            if (adatta(t) && GiacituraAsta(m, s, n) == g)
                ++uso[static_cast<std::size_t>(t)];
        }
    // Slot 0 of uso is never incremented, since adatta refuses type 0, so it serves as the zero to
    // beat. The strict comparison keeps the lower number on a tie: counts of 4 for types 2 and 3
    // give 2.
    int piuUsata = 0;
    for (int t = 1; t <= nt; ++t)
        if (uso[static_cast<std::size_t>(t)] > uso[static_cast<std::size_t>(piuUsata)])
            piuUsata = t;
    if (piuUsata > 0)
        return piuUsata;
    // Columns are looked for by name only for a vertical lie; horizontal and inclined members both
    // look for a beam.
    for (int t = 1; t <= nt; ++t)
        if (adatta(t) && (g == TGiacituraAsta::Verticale ? NomeIniziaCon(tip.Tipologia(t).Nome, {"pilastro", "colonna"})
                                                          : NomeIniziaCon(tip.Tipologia(t).Nome, {"trave"})))
            return t;
    for (int t = 1; t <= nt; ++t)
        if (adatta(t))
            return t;
    // Reached when no type is suitable, even with an empty table. The result is therefore not
    // proof that type 1 exists; code that applies it still goes through VerificaSezioneP.
    return 1;
}

// Builds the frame's contents from scratch for the given input kind and selection. Whatever the
// user had typed or chosen in the old values is not carried over, so callers that want to keep it
// must save and restore it, as Panel3D1Input does.
TValoriFrameAste ValoriFrameAste(const TInputMovra& m, TTipoInputFrameAste tipo, const std::vector<TInfoElemMod3d>& sel,
                                 const TUltimeSezioniAste& ultime)
{
    TValoriFrameAste v;
    v.Tipo = tipo;
    // Bracing diagonals start from the inclined default. The other kinds start from the horizontal
    // one, which a selected member's own type replaces further down.
    v.Sezione = SezionePredefinitaAsta(
        m, tipo == TTipoInputFrameAste::TIFA_Controventi ? TGiacituraAsta::Inclinata : TGiacituraAsta::Orizzontale, ultime);
    const int n = static_cast<int>(sel.size()) - 1;
    switch (tipo) {
    case TTipoInputFrameAste::TIFA_Aste: {
        int a = 0, n1 = 0, n2 = 0;
        // Without a selected member the three numbers stay 0 and the title reads "Asta 0(Ni 0-Nf
        // 0)".
        if (n >= 1 && sel[1].tipo == EM_Asta) {
            a = sel[1].idGlob;
            idGlobNodiEstremi(m, EM_Asta, a, n1, n2);
            v.Sezione = m.GestioneAste.getAsta1(sel[1].piano, sel[1].num).Sezione;
        }
        char b[80];
        std::snprintf(b, sizeof b, "Asta %d(Ni %d-Nf %d)", a, n1, n2);
        v.Titolo = b;
        break;
    }
    case TTipoInputFrameAste::TIFA_Controventi: v.Titolo = "Tipo "; break;
    case TTipoInputFrameAste::TIFA_Mensola:
        v.Titolo = "Tipo ";
        // A cantilever selection has a fixed layout: 1 is the node giving the direction, 2 the
        // root node, 3 the free end and 4 the member. ApplicaFrameAste reads the same positions.
        if (n >= 4) {
            v.NodoRadice = sel[2].idGlob;
            v.Radice = CoordP(m, sel[2].piano, sel[2].num);
            v.NodoFine = sel[3].idGlob;
            v.Fine = CoordP(m, sel[3].piano, sel[3].num);
            const double l = DistP(v.Radice, v.Fine);
            // Ends closer than the node tolerance have no usable length, so the frame proposes 100
            // cm instead.
            v.Lunghezza = l < 0.05 ? 100.0f : static_cast<float>(l);
            v.Sezione = m.GestioneAste.getAsta1(sel[4].piano, sel[4].num).Sezione;
        }
        break;
    case TTipoInputFrameAste::TIFA_Spezza: break;
    }
    return v;
}

// Writes the frame's values back to the selected members. For a cantilever it also moves the free
// end; for the other kinds only the section type changes.
void ApplicaFrameAste(TInputMovra& m, const TValoriFrameAste& v, const std::vector<TInfoElemMod3d>& sel)
{
    VerificaSezioneP(m, v.Sezione);
    const int n = static_cast<int>(sel.size()) - 1;
    if (v.Tipo == TTipoInputFrameAste::TIFA_Mensola) {
        if (n < 4)
            throw EMovra("Nessuna mensola selezionata");
        const TPoint3DS dir = CoordP(m, sel[1].piano, sel[1].num), rad = CoordP(m, sel[2].piano, sel[2].num);
        if (v.PerLunghezza && v.Lunghezza <= 0)
            throw EMovra("La lunghezza della mensola deve essere maggiore di zero");
        // By length, the end is recomputed along the line from the direction node through the
        // root; otherwise the coordinates typed for the end are used as they are.
        const TPoint3DS e = v.PerLunghezza ? PuntoMensola(dir, rad, v.Lunghezza) : v.Fine;
        // The end must stay clear of the root, or the member would have no length. Checked before
        // Atomico, so a refused value leaves the model as it was.
        if (DistP(e, rad) < TollNodiP)
            throw EMovra("Nodi coincidenti");
        // Moving the node and changing the section form one operation: both calls pass false and
        // the group is closed once, after the second.
        Atomico(m, [&] {
            SpostaNodo(m, sel[3].piano, sel[3].num, e, false);
            m.ImpostaSezioneAsta(sel[4].piano, sel[4].num, v.Sezione, false);
            m.terminaGruppoOpInput(InfoAsteP(CodiceOperazione::ModificatoUno));
            return 0;
        });
        return;
    }
    // Members are counted before anything is written, so a selection without members throws with
    // the model unchanged. The count also decides between the event for one member and the one for
    // several.
    int fatte = 0;
    for (int i = 1; i <= n; ++i)
        fatte += sel[static_cast<std::size_t>(i)].tipo == EM_Asta ? 1 : 0;
    if (fatte == 0)
        throw EMovra("Nessuna asta selezionata");
    for (int i = 1; i <= n; ++i)
        if (sel[static_cast<std::size_t>(i)].tipo == EM_Asta)
            m.ImpostaSezioneAsta(sel[static_cast<std::size_t>(i)].piano, sel[static_cast<std::size_t>(i)].num, v.Sezione,
                                 false);
    m.terminaGruppoOpInput(InfoAsteP(fatte <= 1 ? CodiceOperazione::ModificatoUno : CodiceOperazione::ModificatiPiu));
}

// Number of parts a member of the given length is divided into. By number, NTratti is returned as
// given.
int PartiSpezzamento(double lunghezza, const TValoriFrameAste& v)
{
    if (v.PerNumero)
        return v.NTratti;
    // The limit also keeps the division below away from zero and negative steps.
    if (v.Passo < 1)
        throw EMovra("Il passo dei tratti deve essere almeno 1 cm");
    // The fewest parts not longer than the step (0.05 cm of rounding kept).
    return static_cast<int>(std::ceil((lunghezza - TollNodiP) / v.Passo));
}

// -------------------------------------------------------------- the filter
std::vector<std::pair<int, std::string>> VociFiltro(const TInputMovra& m, TCriterioFiltro c)
{
    // Each entry pairs the value to store in TFiltroMod3D::Valore with its label.
    // getTipoVisualizzazioneFiltro compares against these same numbers, so the two must change
    // together.
    std::vector<std::pair<int, std::string>> r;
    switch (c) {
    case TCriterioFiltro::Tipologia:
        for (int t = 1; t <= m.EditorTipologie.numTipologie(); ++t)
            r.emplace_back(t, std::to_string(t) + " - " + m.EditorTipologie.Tipologia(t).Nome);
        break;
    case TCriterioFiltro::Materiale:
        // The numbers are TipoMateriale codes, not positions in the list: there is no entry for 1.
        r = {{0, "Calcestruzzo"}, {2, "Acciaio"}, {3, "Legno"}, {4, "Muratura"}};
        break;
    case TCriterioFiltro::Piano:
        for (int p = 0; p <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani; ++p)
            r.emplace_back(p, std::to_string(p) + " - " + m.DatiGenModello.StrutturaDatiGenerali.Piani[p].Nome);
        break;
    case TCriterioFiltro::TipoElemento:
        r = {{static_cast<int>(TVoceTipoFiltro::Travi), "Travi"},
             {static_cast<int>(TVoceTipoFiltro::Pilastri), "Pilastri"},
             {static_cast<int>(TVoceTipoFiltro::AsteInclinate), "Aste inclinate"},
             {static_cast<int>(TVoceTipoFiltro::Controventi), "Controventi"},
             {static_cast<int>(TVoceTipoFiltro::Arcarecci), "Arcarecci"},
             {static_cast<int>(TVoceTipoFiltro::Pareti), "Pareti"},
             {static_cast<int>(TVoceTipoFiltro::Solai), "Solai e platee"}};
        break;
    }
    return r;
}

// Maps the result of getTipoVisualizzazioneFiltro to a colour: 1 is an element that passes the
// filter, 2 one that does not. An inactive filter (0) gives an empty list.
std::vector<uint32_t> coloreFiltro(int tipo)
{
    if (tipo == 1)
        return {ColoreEvidenziato};
    if (tipo == 2)
        return {ColoreNormale};
    return {};
}

// Returns 0 when the filter is off, 1 when the element matches it and 2 when it does not. A
// criterion that has no meaning for a kind of element, such as the section type for a wall, counts
// as no match.
int getTipoVisualizzazioneFiltro(const TInputMovra& m, const TFiltroMod3D& f, bool attivo, TTipoElemMod3d tipo, int idGlob)
{
    if (!attivo)
        return 0;
    using enum TCriterioFiltro;
    bool scelto = false;
    int piano = 0, num = 0;
    switch (tipo) {
    case EM_Asta: {
        TAstaMovra a;
        m.GestioneAste.getAstaGlob(idGlob, piano, num, a);
        const auto& tip = m.EditorTipologie;
        // A member whose type is outside the table gets material -1, which equals none of the
        // codes offered by VociFiltro.
        const int mat = a.Sezione >= 1 && a.Sezione <= tip.numTipologie() ? tip.Tipologia(a.Sezione).TipoMateriale : -1;
        // The subtype outranks the member type: a purlin or a bracing member is listed as such
        // even if it is stored as a column.
        TVoceTipoFiltro k = a.SottoTipo == TTipoElementoAsta::Arcareccio    ? TVoceTipoFiltro::Arcarecci
                            : a.SottoTipo == TTipoElementoAsta::Controvento ? TVoceTipoFiltro::Controventi
                            : a.TipoAsta == TTipoAsta::Pilastro || a.TipoAsta == TTipoAsta::Asta3DVerticale
                                ? TVoceTipoFiltro::Pilastri
                                : TVoceTipoFiltro::Travi;
        // Only members that would fall under beams are checked by geometry; columns, purlins and
        // bracing keep their entry however they lie.
        if (k == TVoceTipoFiltro::Travi && GiacituraAsta(m, piano, num) == TGiacituraAsta::Inclinata)
            k = TVoceTipoFiltro::AsteInclinate;
        scelto = f.Criterio == Tipologia      ? a.Sezione == f.Valore
                 : f.Criterio == Materiale    ? mat == f.Valore
                 : f.Criterio == Piano        ? piano == f.Valore
                                              : static_cast<int>(k) == f.Valore;
        break;
    }
    case EM_Muro: {
        const auto& w = m.Muri.ElemGlob(idGlob, piano, num);
        scelto = f.Criterio == Materiale      ? w.TipoMateriale == f.Valore
                 : f.Criterio == Piano        ? piano == f.Valore
                 : f.Criterio == TipoElemento ? f.Valore == static_cast<int>(TVoceTipoFiltro::Pareti)
                                              : false;
        break;
    }
    case EM_Platea:
    case EM_SolaioMaglia: {
        const auto& coll = tipo == EM_Platea ? m.SolaiPlatee : m.SolaiMaglie;
        // Called for its output arguments: the storey is what the filter needs, the element itself
        // is not used.
        coll.ElemGlob(idGlob, piano, num);
        scelto = f.Criterio == Piano          ? piano == f.Valore
                 : f.Criterio == TipoElemento ? f.Valore == static_cast<int>(TVoceTipoFiltro::Solai)
                                              : false;
        break;
    }
    case EM_Nodo:
        m.GestioneNodi.ElemGlob(idGlob, piano, num);
        // Nodes respond to the storey criterion alone; under any other they are all reported as
        // not matching.
        scelto = f.Criterio == Piano && piano == f.Valore;
        break;
    default: break;
    }
    return scelto ? 1 : 2;
}

// ----------------------------------------------------------------- bracing
TVetPiano_Num IntroduciControventi(TInputMovra& m, TPianoNum a, TPianoNum b, int sezione, bool noCerniere,
                                   bool noNodoCentrale, bool ultimaOpGruppo)
{
    // All the checks, on the type and then on the geometry, come before the first insertion, so a
    // refused pair of members leaves the model untouched.
    VerificaSezioneP(m, sezione);
    const TAstaMovra x = m.GestioneAste.getAsta1(a.Piano, a.Num), y = m.GestioneAste.getAsta1(b.Piano, b.Num);
    // End nodes are kept as storey and number pairs, because the insertions below refer to nodes
    // and not to coordinates.
    TPianoNum a1{x.Piano1, x.Filo1}, a2{x.Piano2, x.Filo2}, b1{y.Piano1, y.Filo1}, b2{y.Piano2, y.Filo2};
    const TPoint3DS pa1 = CoordP(m, a1.Piano, a1.Num), pa2 = CoordP(m, a2.Piano, a2.Num);
    TPoint3DS pb1 = CoordP(m, b1.Piano, b1.Num), pb2 = CoordP(m, b2.Piano, b2.Num);
    // Members that share an end, or nearly do, enclose no four-sided panel.
    for (const auto& p : {pa1, pa2})
        for (const auto& q : {pb1, pb2})
            if (DistP(p, q) < TollNodiP)
                throw EMovra("Le aste devono essere opposte nella maglia");
    // b's ends face a's: b1 across from a1, so that the diagonals a1-b2 and
    // a2-b1 cross.
    if (DistP(pa1, pb1) + DistP(pa2, pb2) > DistP(pa1, pb2) + DistP(pa2, pb1)) {
        // Node and coordinates are swapped together so that they keep describing the same end.
        // Example: a from (0,0) to (0,300), b from (400,300) to (400,0). As stored the pairs are
        // 500 + 500 apart, crosswise 400 + 400, so b is reversed.
        std::swap(b1, b2);
        std::swap(pb1, pb2);
    }
    // Where the two diagonals meet: the nearest points of their lines.
    const M3::V3 p = M3::Da(pa1), u = M3::Da(pb2) - M3::Da(pa1), q = M3::Da(pa2), w = M3::Da(pb1) - M3::Da(pa2);
    // With the ends paired, a 400 by 300 panel gives u = (400,300) and w = (400,-300), hence uu =
    // ww = 250000 and uw = 70000. The formulas below then yield s = t = 0.5, the centre at
    // (200,150).
    const double uu = M3::Dot(u, u), uw = M3::Dot(u, w), ww = M3::Dot(w, w);
    const M3::V3 r = p - q;
    const double den = uu * ww - uw * uw;
    // den is uu * ww times the squared sine of the angle between the diagonals. Comparing it with
    // uu * ww makes the parallel test independent of the panel's size and guards the divisions
    // that follow.
    if (den < 1e-9 * uu * ww)
        throw EMovra("Le due aste non delimitano una maglia piana");
    const double s = (uw * M3::Dot(w, r) - ww * M3::Dot(u, r)) / den;
    const double t = (uu * M3::Dot(w, r) - uw * M3::Dot(u, r)) / den;
    const M3::V3 c1 = p + s * u, c2 = q + t * w;
    // The diagonals may miss each other by up to 0.5 cm, which tolerates a slightly warped panel.
    // They must also meet strictly inside both segments, since a crossing at or past an end would
    // leave no two parts to build.
    if (M3::Norma(c1 - c2) > 0.5 || s <= 0 || s >= 1 || t <= 0 || t >= 1)
        throw EMovra("Le due aste non delimitano una maglia piana");
    auto sottoTipo = [&](const TPianoNum& pn) {
        m.GestioneAste.setSottoTipo(pn.Piano, pn.Num, TTipoElementoAsta::Controvento, false);
    };
    return Atomico(m, [&] {
        TVetPiano_Num fatte;
        const TPianoNum d1 = IntroduciAsta(m, a1.Piano, a1.Num, b2.Piano, b2.Num, sezione, false);
        sottoTipo(d1);
        fatte.push_back(d1);
        // Without a central node the diagonals simply pass each other and two members are
        // returned; with it there are four, two for each diagonal.
        if (noNodoCentrale) {
            const TPianoNum d2 = IntroduciAsta(m, a2.Piano, a2.Num, b1.Piano, b1.Num, sezione, false);
            sottoTipo(d2);
            fatte.push_back(d2);
        } else {
            // The first diagonal is inserted whole and then split, which creates the central node
            // on it. The second is built as two members ending at that node, so it bends by the
            // small gap between c1 and c2, if there is one.
            const auto sp = SpezzaAsta(m, d1.Piano, d1.Num, M3::A(c1), false);
            fatte.push_back({d1.Piano, sp.NumAsta});
            const TPianoNum h1 = IntroduciAsta(m, a2.Piano, a2.Num, sp.PianoNodo, sp.NumNodo, sezione, false);
            sottoTipo(h1);
            const TPianoNum h2 = IntroduciAsta(m, sp.PianoNodo, sp.NumNodo, b1.Piano, b1.Num, sezione, false);
            sottoTipo(h2);
            if (!noCerniere) {
                // The second diagonal is hinged in bending at the central node.
                const auto e1 = m.GestioneAste.getAsta1(h1.Piano, h1.Num);
                // Which end receives the hinge is read from the stored member instead of being
                // assumed from the order passed to IntroduciAsta: 1 when the member starts at the
                // central node, 0 when it finishes there. Storey and number must both match, as
                // node numbers repeat from storey to storey.
                m.GestioneAste.setVincoliInterniAsta(h1.Piano, h1.Num, CernieraFlessione,
                                                     e1.Filo1 == sp.NumNodo && e1.Piano1 == sp.PianoNodo ? 1 : 0, false);
                const auto e2 = m.GestioneAste.getAsta1(h2.Piano, h2.Num);
                m.GestioneAste.setVincoliInterniAsta(h2.Piano, h2.Num, CernieraFlessione,
                                                     e2.Filo1 == sp.NumNodo && e2.Piano1 == sp.PianoNodo ? 1 : 0, false);
            }
            fatte.push_back(h1);
            fatte.push_back(h2);
        }
        // When false the group stays open and the caller has to close it.
        if (ultimaOpGruppo)
            m.terminaGruppoOpInput(InfoAsteP(CodiceOperazione::CreatiPiu));
        return fatte;
    });
}

// ----------------------------------------------------------- property copy
bool StessoGruppoAste(TTipoAsta a, TTipoAsta b)
{
    // Members fall into two groups, the vertical types and everything else; two members agree when
    // both are vertical types or neither is.
    auto pilastro = [](TTipoAsta t) { return t == TTipoAsta::Pilastro || t == TTipoAsta::Asta3DVerticale; };
    return pilastro(a) == pilastro(b);
}

// Copies the chosen groups of properties from one member to another. The target record is read
// whole, changed in a local copy and written back in a single replacement, so fields outside the
// chosen groups keep their values.
void CopiaProprietaAsta(TInputMovra& m, TPianoNum sorgente, TPianoNum destinazione, const TCampiCopiaAsta& campi,
                        bool ultimaOpGruppo)
{
    // Taken by value, so the source data do not depend on the collection while the target is being
    // replaced.
    const TElementoAsta es = m.GestioneAste.Elem(sorgente.Piano, sorgente.Num);
    const TAstaMovra& s = es.Asta;
    TElementoAsta e = m.GestioneAste.Elem(destinazione.Piano, destinazione.Num);
    auto& d = e.Asta;
    if (campi.Sezione) {
        // The subtype travels with the section: copying from a bracing member makes the target a
        // bracing member too, which also changes its entry in the filter.
        d.Sezione = s.Sezione;
        d.SottoTipo = s.SottoTipo;
    }
    if (campi.Carichi) {
        d.GIni = s.GIni; d.GFin = s.GFin; d.G2Ini = s.G2Ini; d.G2Fin = s.G2Fin; d.QIni = s.QIni; d.QFin = s.QFin;
        d.CarUtenteIni = s.CarUtenteIni;
        d.CarUtenteFin = s.CarUtenteFin;
        // The member's temperature changes are the thermal condition's
        // load on it: copied with the other conditions' loads.
        d.Termico = s.Termico;
    }
    if (campi.Svincoli) {
        d.SvincoliIni = s.SvincoliIni;
        d.SvincoliFin = s.SvincoliFin;
        // The degrees of fixity or stiffnesses belong to the released bits:
        // the target's own values would otherwise stay on the source's bits.
        e.VincoliParziali = es.VincoliParziali;
    }
    if (campi.Pretensione)
        d.Pretensione = s.Pretensione;
    // The column or beam-line record of the target takes its type with it.
    m.GestioneAste.Sostituisci(destinazione.Piano, destinazione.Num, e, InfoAsteP(CodiceOperazione::ModificatoUno), false);
    if (ultimaOpGruppo)
        m.terminaGruppoOpInput(InfoAsteP(CodiceOperazione::ModificatoUno));
}

// Node counterpart of CopiaProprietaAsta, with the same read, change and replace steps.
void CopiaProprietaNodo(TInputMovra& m, TPianoNum sorgente, TPianoNum destinazione, const TCampiCopiaNodo& campi,
                        bool ultimaOpGruppo)
{
    const TNodo s = m.GestioneNodi.getNodo(sorgente.Piano, sorgente.Num);
    TNodo d = m.GestioneNodi.getNodo(destinazione.Piano, destinazione.Num);
    // The moments live beside the forces, per condition: a node's nodal
    // load is both.
    if (campi.Forze) {
        d.Forze = s.Forze;
        d.Momenti = s.Momenti;
    }
    if (campi.Molle)
        d.Molle = s.Molle;
    if (campi.Vincoli) {
        // Imposed settlements and the foundation flag go with the restraints, so the target does
        // not keep its old settlements under new restraints.
        d.Vincoli = s.Vincoli;
        d.Cedimenti = s.Cedimenti;
        d.CedimentiCondizione = s.CedimentiCondizione;
        d.NodoFondazione = s.NodoFondazione;
    }
    if (campi.Masse) {
        d.Massa = s.Massa;
        d.IgnoraMassa = s.IgnoraMassa;
    }
    // Here the replacement itself receives ultimaOpGruppo, so no separate closing call follows.
    m.GestioneNodi.Sostituisci(destinazione.Piano, destinazione.Num, d,
                               GetEventoModifica_Info(CodiceElemento::Nodi, CodiceOperazione::ModificatoUno, {6}),
                               ultimaOpGruppo);
}

// Gives or removes reinforcement on a set of members and returns how many were changed. The whole
// list is validated first, so one unusable member stops the operation before any edit.
int AssegnaFerriAste(TInputMovra& m, const TVetPiano_Num& aste, bool presente, bool ultimaOpGruppo)
{
    std::vector<TPianoNum> cambiate;
    for (const auto& pn : aste) {
        // The storey is checked first because numElementi is then called with it.
        if (pn.Piano < 0 || pn.Piano > MaxPiani || pn.Num < 1 || pn.Num > m.GestioneAste.numElementi(pn.Piano))
            throw EMovra("Asta inesistente: piano " + std::to_string(pn.Piano) + ", numero " + std::to_string(pn.Num));
        if (!m.GestioneAste.ferriOk(pn.Piano, pn.Num, m.EditorTipologie))
            throw EMovra("L'asta " + std::to_string(m.GestioneAste.getIdGlobale(pn.Piano, pn.Num)) +
                         " non ha una sezione armabile");
        const auto& e = m.GestioneAste.Elem(pn.Piano, pn.Num);
        // Either sign is enough: an identifier other than 0 or a non-empty list of bars. Members
        // already in the requested state are left out, so repeating the call changes nothing and
        // returns 0.
        const bool ha = e.Asta.IdFerri != 0 || !e.Ferri.empty();
        if (ha != presente)
            cambiate.push_back(pn);
    }
    const int32_t info = GetEventoModifica_Info(CodiceElemento::Armature, CodiceOperazione::ModificatiPiu);
    if (cambiate.empty()) {
        // Even with nothing to change, a group left open by earlier edits must be closed if this
        // was to be its last operation.
        if (ultimaOpGruppo && m.GruppoAperto())
            m.terminaGruppoOpInput(info);
        return 0;
    }
    return Atomico(m, [&] {
        for (const auto& pn : cambiate) {
            TElementoAsta e = m.GestioneAste.Elem(pn.Piano, pn.Num);
            // -1 marks reinforcement as present without listing any bars; it differs from 0, so
            // the test above recognises it next time. Removal must also clear the list, or the
            // member would still count as reinforced.
            e.Asta.IdFerri = presente ? -1 : 0;
            if (!presente)
                e.Ferri.clear();
            m.GestioneAste.Sostituisci(pn.Piano, pn.Num, e, info, false);
        }
        if (ultimaOpGruppo)
            m.terminaGruppoOpInput(info);
        return static_cast<int>(cambiate.size());
    });
}

void copiaProprietaPiastra(TInputMovra& m, const TInfoElemMod3d& sorgente, const TInfoElemMod3d& destinazione,
                           bool ultimaOpGruppo)
{
    // The collection a kind lives in: walls, rafts, slab meshes, the rest
    // (floor panels, balconies, infills) in the load collection.
    auto famiglia = [](TTipoElemMod3d t) {
        // 0 stands for a kind that is not a plate element. Kinds in group 4 may differ from each
        // other, so loads can be copied between a floor panel and a balcony.
        return t == EM_Muro ? 1 : t == EM_Platea ? 2 : t == EM_SolaioMaglia ? 3 : ElemBidimensionali.Contiene(t) ? 4 : 0;
    };
    const int f = famiglia(destinazione.tipo);
    if (f == 0 || f != famiglia(sorgente.tipo))
        throw EMovra("Selezione non valida");
    int ps = 0, ns = 0, pd = 0, nd = 0;
    // One generic body serves the four collections. ElemGlob turns the global number into storey
    // and position, and the target's pair is what Sostituisci needs.
    auto copia = [&](auto& coll, int codice, bool vincoli) {
        const auto s = coll.ElemGlob(sorgente.idGlob, ps, ns);
        auto d = coll.ElemGlob(destinazione.idGlob, pd, nd);
        d.CarUtente = s.CarUtente;
        // The compile-time test lets the body accept element types with no Vincoli field; the
        // run-time flag then decides whether restraints are copied where the field exists.
        if constexpr (requires { d.Vincoli; })
            if (vincoli)
                d.Vincoli = s.Vincoli;
        coll.Sostituisci(pd, nd, d, GetEventoModifica_Info(codice, CodiceOperazione::ModificatoUno, {6}), ultimaOpGruppo);
    };
    switch (f) {
    case 1: copia(m.Muri, CodiceElemento::Muri, true); break;
    case 2: copia(m.SolaiPlatee, CodiceElemento::SolaiPlatee, true); break;
    // Slab meshes and the load collection receive the user loads only, since the flag is false.
    case 3: copia(m.SolaiMaglie, CodiceElemento::SolaiMaglie, false); break;
    default: copia(m.Carichi, CodiceElemento::Carichi, false); break;
    }
}

// ---------------------------------------------------------------- distance
std::string MessaggioDistanza(const TInputMovra& m, const TInfoElemMod3d& a, const TInfoElemMod3d& b)
{
    const TPoint3DS p1 = CoordP(m, a.piano, a.num), p2 = CoordP(m, b.piano, b.num);
    // Nodes 1..numFili of every storey are the fixed lines' own.
    std::string fili;
    // The line numbers are shown only when both nodes belong to fixed lines; otherwise this part
    // of the message stays empty.
    if (a.num <= m.FiliFissi.numFili() && b.num <= m.FiliFissi.numFili())
        fili = " == Fili Fissi : " + std::to_string(a.num) + " - " + std::to_string(b.num);
    // Example: from (0,0,0) to (300,400,1200) the message shows 1300.0 as the distance and 500.0
    // as the distance in plan.
    const double d = DistP(p1, p2), dxy = std::hypot(double(p2.X) - p1.X, double(p2.Y) - p1.Y);
    return "Nodi: " + std::to_string(a.idGlob) + " - " + std::to_string(b.idGlob) + "  " + fili + "\n\n" +
           "        Distanza: " + F1P(d) + " cm   " + "  Distanza XY: " + F1P(dxy) + " cm " + "\n\n" +
           "DeltaX: " + F1P(double(p2.X) - p1.X) + " cm     DeltaY: " + F1P(double(p2.Y) - p1.Y) +
           " cm     DeltaZ: " + F1P(double(p2.Z) - p1.Z) + " cm";
}

// ----------------------------------------------------------- load from area
int CaricoDaAreaRighe(TInputMovra& m, const TVetPiano_Num& aste, const std::vector<TRigaCaricoDaArea>& righe)
{
    // Fewer than two members cannot bound an area, so nothing is sent and 0 is returned.
    if (aste.size() < 2)
        return 0;
    return Atomico(m, [&] {
        int inviate = 0;
        for (const auto& r : righe) {
            // Rows whose value is practically zero are skipped, and they are not counted in the
            // result.
            if (std::abs(r.Valore) < 0.005f)
                continue;
            CaricoDaArea(m, aste, r.TipoAzione, r.NumAzUtente, r.Valore, false, r.ZLocale);
            ++inviate;
        }
        // The rows share one group, closed once at the end. If every row was skipped there is
        // nothing to close.
        if (inviate > 0)
            m.terminaGruppoOpInput(InfoAsteP(CodiceOperazione::ModificatiPiu));
        return inviate;
    });
}

// ------------------------------------------------------------- point input
bool Panel3D1Input(TStatoMod3D& s, const std::vector<int32_t>& codici, std::string& messaggio)
{
    // The return value tells whether the model or the frame's data changed; messaggio carries text
    // for the user and is empty when there is nothing to say. The button tests are consecutive,
    // not exclusive, so more than one branch can run for the same picks.
    messaggio.clear();
    if (!s.inpF)
        return false;
    auto& m = *s.inpF;
    // The first entry of both lists is a placeholder, which keeps picks numbered from 1 as the
    // called functions expect.
    std::vector<TInfoElemMod3d> el{TInfoElemMod3d{}};
    std::vector<int> numeri{0};
    for (int32_t c : codici) {
        int32_t n = 0;
        TTipoElemMod3d t{};
        decodificaIdRef(c, n, t);
        // Master and real-storey nodes are kept apart as plain numbers; the other kinds are
        // resolved into element records. np below therefore counts only the latter.
        if (t == EM_NodoMaster || t == EM_NodoPianoReale)
            numeri.push_back(n);
        else if (t != EM_None)
            el.push_back(infoElemDaIdGlob(m, t, n));
    }
    const int np = static_cast<int>(el.size()) - 1;
    bool cambiato = false;
    try {
        // The source of a property copy: the next picks are its targets.
        if ((s.Giu(TB_CopiaProprieta) || s.Giu(TB_CopiaProprieta_Mul)) && !s.CopiaProprietaFase2 && np >= 1) {
            // The first pick becomes the source and the phase flag sends later picks past this
            // branch. Nothing has been modified yet, hence the return of false.
            s.infoElemSorg = el[1];
            s.CopiaProprietaFase2 = true;
            s.CodiceSottoCursore = 0;
            if (s.Giu(TB_CopiaProprieta_Mul)) {
                s.Funzione = {2, 1, 1};
                s.scriviMessaggio("Racchiudere in una finestra gli elementi di destinazione. Destro per terminare");
            } else {
                s.Funzione = {1, 1, 1};
                s.scriviMessaggio("Cliccare sugli elementi di destinazione. Destro per terminare");
            }
            return false;
        }
        if (s.Giu(TB_Aste) && s.Giu(TB_Introduci)) {
            s.azzeraSelezione();
            const auto fatte = IntroduciAsteDaPunti(m, el, s.FrameAste.Sezione, messaggio,
                                                    [&s](const TPoint3DS& a, const TPoint3DS& b) { return s.SezioneNuovaAsta(a, b); });
            // Must come before ValoriFrameAste below, which takes its default type from the
            // remembered ones.
            s.RicordaSezioni(fatte);
            for (const auto& pn : fatte)
                s.aggiungiSelezione(EM_Asta, m.GestioneAste.getIdGlobale(pn.Piano, pn.Num));
            if (!fatte.empty()) {
                // Reloaded only when members were really added.
                s.ParametriAste = caricaParametriAste(m);
                // The frame shows the new member's type; a type the user chose stays chosen.
                const int sez = s.FrameAste.Sezione;
                // ValoriFrameAste rebuilds the frame completely, so the chosen type and the flag
                // saying it was chosen are saved first and put back afterwards.
                const bool scelta = s.FrameAste.SezioneScelta;
                s.FrameAste = ValoriFrameAste(m, TTipoInputFrameAste::TIFA_Aste, s.selElem, s.UltimeSezioni);
                if (scelta)
                    s.FrameAste.Sezione = sez;
                s.FrameAste.SezioneScelta = scelta;
                s.FrameMostrato = "FrameAste";
                cambiato = true;
            }
        }
        if (s.Giu(TB_Master)) {
            s.azzeraSelezione();
            // The selection and the node numbers are how assegnaMaster receives its input, so both
            // are filled before the call and cleared after it.
            s.selElem = el;
            s.numNodiMasterSelez = numeri;
            s.assegnaMaster();
            s.azzeraSelezione();
            cambiato = true;
        }
        if (s.Giu(TB_PianiReali) && (s.Giu(TB_Introduci) || s.Giu(TB_Modifica) || s.Giu(TB_FondiPianiReali))) {
            s.selElem = el;
            s.numNodiMasterSelez = numeri;
            s.assegnaPianoReale();
            s.azzeraSelezione();
            cambiato = true;
        }
        if (s.Giu(TB_Mensole) && np == 2) {
            // The first node gives the direction and the second is the root; the same node twice
            // would define no direction.
            if (el[1].idGlob == el[2].idGlob)
                throw EMovra("Nodi coincidenti");
            const TPoint3DS p1 = CoordP(m, el[1].piano, el[1].num), p2 = CoordP(m, el[2].piano, el[2].num);
            const TPoint3DS fine = PuntoMensola(p1, p2, s.FrameAste.Lunghezza);
            // The type depends on the lie of the new member, so the free end has to be known
            // first. The final true closes the group here.
            const auto r = IntroduciMensola(m, el[2].piano, el[2].num, fine, s.SezioneNuovaAsta(p2, fine), true);
            s.azzeraSelezione();
            // The order of these four insertions is the cantilever layout read by ValoriFrameAste
            // and ApplicaFrameAste: direction node, root, free end, member.
            s.selElem.push_back(el[1]);
            s.selElem.push_back(el[2]);
            s.aggiungiSelezione(EM_Nodo, m.GestioneNodi.getIdGlobale(el[2].piano, r.NumNodo));
            s.aggiungiSelezione(EM_Asta, m.GestioneAste.getIdGlobale(el[2].piano, r.NumAsta));
            s.ParametriAste = caricaParametriAste(m);
            s.RicordaSezioni({{el[2].piano, r.NumAsta}});
            // The typed length is restored because ValoriFrameAste would replace it with the
            // distance measured between the nodes.
            const float lung = s.FrameAste.Lunghezza;
            const bool scelta = s.FrameAste.SezioneScelta;
            s.FrameAste = ValoriFrameAste(m, TTipoInputFrameAste::TIFA_Mensola, s.selElem, s.UltimeSezioni);
            s.FrameAste.Lunghezza = lung;
            s.FrameAste.SezioneScelta = scelta;
            s.FrameMostrato = "FrameAste";
            cambiato = true;
        }
        if (s.Giu(TB_Distanza) && np == 2) {
            s.azzeraSelezione();
            // Measuring only produces text; cambiato is left as it was.
            messaggio = MessaggioDistanza(m, el[1], el[2]);
        }
        // Purlins between each pair of consecutive members picked; a steel
        // purlin needs its profile first.
        if (s.Giu(TB_Arcarecci) && s.Giu(TB_Introduci) && np >= 2) {
            // The picker is called only if no profile is set yet and a picker is available.
            // Confirming it is not enough: the profile is checked again, and without one the
            // purlins are not inserted.
            if (!profilatoScelto(s.FrameArcarecci) &&
                !(s.SceltaProfilatoArcarecci && s.SceltaProfilatoArcarecci() && profilatoScelto(s.FrameArcarecci))) {
                messaggio = "Scegliere un profilato per gli arcarecci";
            } else {
                const auto fatti = IntroduciArcarecciDaPunti(m, el, s.FrameArcarecci);
                s.azzeraSelezione();
                for (const auto& pn : fatti)
                    s.aggiungiSelezione(EM_Asta, m.GestioneAste.getIdGlobale(pn.Piano, pn.Num));
                s.ParametriAste = caricaParametriAste(m);
                cambiato = !fatti.empty() || cambiato;
            }
        }
        if (s.Giu(TB_CarichiRipAste) && s.Giu(TB_CaricoDaArea)) {
            TVetPiano_Num aste;
            // Only members can carry these loads, so other picked elements are ignored.
            for (int i = 1; i <= np; ++i)
                if (el[static_cast<std::size_t>(i)].tipo == EM_Asta)
                    aste.push_back({el[static_cast<std::size_t>(i)].piano, el[static_cast<std::size_t>(i)].num});
            s.VettIdRef_CaricoDaArea.clear();
            // The call stands on the left of the || so that it runs even when cambiato is already
            // true.
            cambiato = CaricoDaAreaRighe(m, aste, s.RigheCaricoDaArea) > 0 || cambiato;
            s.azzeraSelezione();
        }
        // Aligned heights: the row goes to the frame, which shows its values.
        if (s.Giu(TB_AllineaQuote) && np >= 1) {
            // Only the alignment mode survives from the previous data; the rest is rebuilt from
            // the picks, and the values on the next line are computed from the result.
            s.AllineaQuote = AssegnaDatiAllineaQuote(m, el, s.AllineaQuote.Modo);
            s.ValoriAllinea = ValoriAllineaQuote(m, s.AllineaQuote);
            s.FrameMostrato = "FrameAllineaQuote";
        }
    } catch (const EMovra& e) {
        // Input errors end the current action: their text goes to the user and the selection is
        // dropped, so the next pick starts afresh. Exceptions of other types pass through to the
        // caller.
        messaggio = e.what();
        s.azzeraSelezione();
    }
    return cambiato;
}

} // namespace modeleditor
