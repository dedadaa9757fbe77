/*
 * Edits the longitudinal bars and stirrups of one frame line in memory and writes them back to the
 * project files on request. Apri comes first: it loads the span records and lays the drawing. An
 * edit is checked, applied to Ferri or campate_, and handed to DopoModifica, which stores the bars
 * in vFerriTelai_, rebuilds the drawing data from there and pushes the previous state on the undo
 * list. The functions at the end lay the section's hoops, merge checked records with read ones,
 * and replace the files through temporary copies.
 */
#include "drawings/editor/UManipolazioneTravate.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <memory>

#include "checkdata/preparation/UDatiSezioniAsta.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/bars/UFerriPosatiTravate.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/sections/UVerificheSlu.h"
#include "drawings/editor/UVerificheManipolazione.h"
#include "prefs/UCampiPiano.h"
#include "platform/vantor2/Materiali.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Poligoni.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace fs = std::filesystem;
namespace M = vantor::Matematica;
namespace L = vantor::Libreriag;
using checkdata::TCampata;
using checkdata::TFerroTravata;
using checkdata::TPuntoFerro;
using vantor::TPointS;

namespace {

// Within this distance (cm) a vertex lies on a track.
constexpr double kTolleranzaBinario = 0.5;

TPointS PS(const TPuntoFerro& p) { return {p.x, p.y}; }

// The point of the polyline segment a-b at abscissa x.
TPuntoFerro PuntoAX(const TPointS& a, const TPointS& b, float x)
{
    // Linear interpolation: from (0, 10) to (100, 30), x = 25 gives 10 + 20 * 25 / 100 = 15. A
    // vertical segment would divide by zero, so it answers with the height of a.
    const double dx = b.X - a.X;
    if (std::fabs(dx) < 1e-9)
        return {x, a.Y};
    return {x, static_cast<float>(a.Y + (b.Y - a.Y) * (x - a.X) / dx)};
}

// Every operation other than intro_sup falls to the bottom track, so callers must pass an
// insertion of a top or bottom bar.
TBinarioType TipoBinario(TFUManipolazioneTravateCA_OP op)
{
    return op == TFUManipolazioneTravateCA_OP::intro_sup ? TBin_superiore : TBin_inferiore;
}

// Gives the first segment whose x range holds x, ends included: an abscissa on a shared vertex
// belongs to the earlier segment. Vertical segments are passed over, and seg is left as it was
// when nothing is found.
bool SottoAscissa(const TBinario& b, float x, std::size_t& seg)
{
    for (std::size_t u = 0; u + 1 < b.coo.size(); ++u) {
        const float lo = std::min(b.coo[u].X, b.coo[u + 1].X), hi = std::max(b.coo[u].X, b.coo[u + 1].X);
        if (hi > lo && x >= lo && x <= hi) {
            seg = u;
            return true;
        }
    }
    return false;
}

} // namespace

TSessioneManipolazioneTravata::TSessioneManipolazioneTravata(const nubrel::TInputMovra& Modello,
                                                             TArrayFerriTelai& VFerriTelai)
    : modello_(Modello), vFerriTelai_(VFerriTelai)
{
}

// Starts a session from the span records on file, so span changes held in memory and not saved are
// dropped. The undo history restarts here, and salvatoA_ = 0 says that the state on file is the
// one with no edits behind it. corrente_ is taken last because RigeneraTravata fills Ferri.
void TSessioneManipolazioneTravata::Apri(int NumTelaio)
{
    TelaioCorr = NumTelaio;
    FlagModifiche = false;
    checkdata::TTravata rec;
    LeggiCampateTravataDaArchivio(NumTelaio, rec, campate_);
    RigeneraTravata();
    annulla_.clear();
    salvatoA_ = 0;
    corrente_ = {Ferri, campate_};
}

// Rebuilds all that derives from campate_ and vFerriTelai_: the drawing data, the bars, the tracks
// and the check results. Changes made in Ferri alone do not survive it, so they have to go through
// SalvaFerriInArrayTelai first.
void TSessioneManipolazioneTravata::RigeneraTravata()
{
    checkdata::TTravata rec;
    checkdata::TTravata::FileApri(false);
    rec.FileRead(TelaioCorr);
    checkdata::TTravata::FileChiudi();
    GeneraDisegnoTravata(Dati, modello_, TelaioCorr, rec);
    // The span records as the session holds them (changed in memory until
    // the save), not as the file has them.
    Dati.Campate = campate_;
    // The lanes at the bars' depth of these records, as the bars laid
    // again from them (LeggiFamiglieTravata) lie.
    Dati.AsseFerri = checks::AsseFerriTravata(Dati.TravataCorrente.Cop, Dati.Campate);
    // Emptied before it is filled again from the line's entry; otherwise the bars of the previous
    // state would stay in the list.
    Ferri.clear();
    ConvertiFerriTelaioInFerriTravata(vFerriTelai_, TelaioCorr, true, Ferri);
    // Without an entry of its own the line has its designed bars: whatever
    // the program's array holds for it belongs to no session of this one.
    DisegnaProspettoTravata(Dati, Contesto, TControlloDxf(Disegno), modello_, TelaioCorr, true, Ferri, false,
                            &vFerriTelai_);
    BinariTravata(Dati, binari, Ing, UltimoPuntoInf);

    // The baseline of the diagrams with the support ticks.
    BaseYSchema = 200;
    // n spans have n + 1 supports, numbered from 1. The baseline joins each support to the one
    // before it, so the first support draws no stretch, and only supports with a width get the
    // tick of 100 downwards.
    const int n = NumeroCampateTravataDisegno(Dati);
    float xp = 0, yp = 0;
    for (int k = 1; k <= n + 1; ++k) {
        const float x = AscissaAppoggioAllineataTravata(Dati, k);
        const float y = QuotaAppoggioTravata(Dati, k) + BaseYSchema;
        if (PrimaLarghezzaAppoggioTravata(Dati, k) > 0)
            Disegno.AddLinea(x, y, x, y - 100, "0", 0, -3, -1);
        if (k >= 2)
            Disegno.AddLinea(xp, yp, x, y, "0", 0, -3, -1);
        xp = x;
        yp = y;
    }
    // Slots are indexed by span record from 1, with slot 0 unused: three spans need four slots.
    // When the size already fits, the earlier contents stay until the check hook replaces them.
    if (CampateVerifica.size() != static_cast<std::size_t>(Dati.TravataCorrente.Ncamp + 1))
        CampateVerifica.assign(static_cast<std::size_t>(std::max(0, Dati.TravataCorrente.Ncamp) + 1), {});
    // Cleared before the hook runs: if no check is attached, CampateDaSalvare finds no results and
    // returns the span records as they are.
    CampateVerificate.clear();
    if (EseguiVerificheTravata)
        EseguiVerificheTravata(*this);
}

// The meaning of the answer depends on the operation: for insertions and stirrups it is the drawn
// piece, counted from 1; for edit and delete it is the position in Ferri, counted from 0. In both
// cases -1 means nothing was hit.
int TSessioneManipolazioneTravata::Selezione(TFUManipolazioneTravateCA_OP op, float X, float Y) const
{
    using O = TFUManipolazioneTravateCA_OP;
    switch (op) {
    case O::intro_sup:
    case O::intro_parete:
    case O::intro_inf:
    case O::modStaffe: {
        const int n = NumeroCampateTravataDisegno(Dati);
        for (int i = 1; i <= n; ++i) {
            const int k = Dati.CampataTratto[i];
            if (CampataTravata(Dati, k).TipoTra == 0)
                continue;
            if (k < 1 || static_cast<std::size_t>(k) > campate_.size() ||
                campate_[static_cast<std::size_t>(k - 1)].Mater != checkdata::MatCA)
                continue;
            // The piece's outline: its bottom face, then its top face back.
            const retta& in = Dati.LineaIntradosso[i];
            const retta& es = Dati.LineaEstradosso[i];
            vantor::TPointArrayS P;
            P[0] = in.s;
            P[1] = in.D;
            P[2] = es.D;
            P[3] = es.s;
            if (vantor::Poligoni::In_Poligono(4, P, X, Y, 0.001, 0.0001, false))
                return i;
        }
        return -1;
    }
    case O::modif:
    case O::canc:
        // The click is moved by the bar's SfasaYcm before it is compared with the stored vertices,
        // and a segment is hit within 10 cm. Where bars overlap, the first in the list wins.
        // Vertices count from 1, so Nv = 3 gives the segments 1-2 and 2-3.
        for (std::size_t a = 0; a < Ferri.size(); ++a) {
            const auto& f = Ferri[a];
            for (int j = 1; j + 1 <= f.Nv; ++j)
                if (L::ptInSegmentoDist({X, Y + f.SfasaYcm}, PS(f.Vertici[static_cast<std::size_t>(j)]),
                                        PS(f.Vertici[static_cast<std::size_t>(j + 1)]), 10, 2))
                    return static_cast<int>(a);
        }
        return -1;
    default: return -1;
    }
}

uint8_t TSessioneManipolazioneTravata::MetodoVerifica() const
{
    return modello_.DatiGenModello.StrutturaDatiGenerali.Codici.MetodoVerifica;
}

// Reads the nine switches from the preferences for the model's type of intervention. The first
// index picks the R, F or Q group, the second the t, d or f check inside it.
TVerificheSle TSessioneManipolazioneTravata::VerificheSle() const
{
    const auto& p = checkdata::PreferenzeVerifiche();
    const int intervento = static_cast<int>(modello_.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento);
    auto v = [&](int comb, int ver) { return checkdata::VerificaAttivaDaPreferenze(p, 0, comb, ver, intervento); };
    TVerificheSle s;
    s.VerSleRt = v(0, 0);
    s.VerSleRd = v(0, 1);
    s.VerSleRf = v(0, 2);
    s.VerSleFt = v(1, 0);
    s.VerSleFd = v(1, 1);
    s.VerSleFf = v(1, 2);
    s.VerSleQt = v(2, 0);
    s.VerSleQd = v(2, 1);
    s.VerSleQf = v(2, 2);
    return s;
}

// Needs the shear and torsion check switched on, and then one span whose first member asks for
// torsion or a preference that asks for it everywhere. Even with that preference, at least one
// span must have a first member the model can still find.
bool TSessioneManipolazioneTravata::SegnalazioneTaglioTorsione() const
{
    const auto& p = checkdata::PreferenzeVerifiche().Slu.TraveCA;
    if (!bool(p.EseguiVerificaTaglioTorsione))
        return false;
    for (const auto& c : campate_) {
        if (c.Aste.Conta() < 1)
            continue;
        try {
            const auto a = modello_.GestioneAste.getAstaGlob(c.Aste.Id.at(1).Glob);
            if (a.VerificaTorsione != 0 || bool(p.EseguiVerificaTorsione))
                return true;
        } catch (const std::exception&) {
            // A member the model no longer has asks for nothing.
        }
    }
    return false;
}

// Answers no when the preferences bring M12 or an axial force into the check, or when a section
// has its principal axes turned from the drawing axes. Spans without a section type, or whose type
// cannot be read, do not count against it.
bool TSessioneManipolazioneTravata::MomentoAbilitato() const
{
    const auto& p = checkdata::PreferenzeVerifiche().Slu.TraveCA;
    if (bool(p.ConsideraM12) || bool(p.ConsideraSNcopressione) || bool(p.ConsideraSNtrazioneTraviFond) ||
        bool(p.ConsideraSNtrazioneTraviElev))
        return false;
    for (const auto& c : campate_) {
        if (c.Tipologia == 0)
            continue;
        vantor::TMatPointS poligoni;
        try {
            poligoni = modello_.EditorTipologie.getVerticiSezione(c.Tipologia);
        } catch (const std::exception&) {
            continue;
        }
        // A product of inertia other than zero means that bending about one axis also bends the
        // section about the other. Polygons with fewer than three vertices have no area and are
        // passed over.
        for (const auto& pg : poligoni)
            if (pg.size() >= 3 && std::fabs(L::GeomAree(pg).Ixy) > 0.001)
                return false;
    }
    return true;
}

// Finds the check section closest in x over all spans. On a tie the first one stays: with sections
// at 100 and 200, X = 150 gives the one at 100. campata counts from 1 and sezione from 0; both are
// left untouched when the answer is false.
bool TSessioneManipolazioneTravata::SezioneVicina(float X, int& campata, int& sezione) const
{
    bool trovata = false;
    float migliore = 0;
    for (std::size_t k = 1; k < CampateVerifica.size(); ++k)
        for (std::size_t j = 0; j < CampateVerifica[k].Sez.size(); ++j) {
            const float d = std::fabs(X - CampateVerifica[k].Sez[j].Pt.X);
            if (!trovata || d < migliore) {
                trovata = true;
                migliore = d;
                campata = static_cast<int>(k);
                sezione = static_cast<int>(j);
            }
        }
    return trovata;
}

// Only proposes a bar; InserisciFerro is what adds it to the line. The first track of the right
// type with a segment under the click decides the place, and the bar is centred on that segment
// rather than on the click.
std::optional<TFerroTravata> TSessioneManipolazioneTravata::NuovoFerro(TFUManipolazioneTravateCA_OP op, TPointS P,
                                                                      std::string& Messaggio) const
{
    const TBinarioType tipo = TipoBinario(op);
    for (const auto& b : binari) {
        std::size_t u = 0;
        if (b.tipo != tipo || !SottoAscissa(b, P.X, u))
            continue;
        const TPointS a = b.coo[u], e = b.coo[u + 1];
        const TPointS c{(a.X + e.X) / 2, (a.Y + e.Y) / 2};
        const double ang = L::Calc_Angolo(a.X, a.Y, e.X, e.Y);
        // The bar takes a third of the segment: from (0, 5) to (300, 5) the centre is at 150 and l
        // is 100, so the vertices fall at x = 100 and x = 200.
        const double l = M::Distanza(a, e) / 3;
        TFerroTravata f;
        f.Nv = 2;
        f.Num = 1;
        f.fi = 12;
        f.Vertici[1] = {static_cast<float>(c.X - std::cos(ang) * l / 2), static_cast<float>(c.Y - std::sin(ang) * l / 2)};
        f.Vertici[2] = {static_cast<float>(c.X + std::cos(ang) * l / 2), static_cast<float>(c.Y + std::sin(ang) * l / 2)};
        f.TipoFerro = tipo == TBin_superiore ? checkdata::TF_DirittoSup : checkdata::TF_DirittoInf;
        return f;
    }
    Messaggio = "Impossibile inserire il ferro nella campata selezionata";
    return std::nullopt;
}

// Builds a bar that follows the track between two abscissas, taking over the track's bends. Like
// NuovoFerro it leaves the session unchanged. P only chooses the track; the ends come from xDa and
// xA.
std::optional<TFerroTravata> TSessioneManipolazioneTravata::FerroSuBinario(TFUManipolazioneTravateCA_OP op,
                                                                          TPointS P, float xDa, float xA, int Num,
                                                                          int fi, std::string& Messaggio) const
{
    // The ends may come in either order; what follows counts on xDa being the smaller.
    if (xA < xDa)
        std::swap(xDa, xA);
    const TBinarioType tipo = TipoBinario(op);
    for (const auto& b : binari) {
        std::size_t u = 0, ua = 0, ub = 0;
        if (b.tipo != tipo || !SottoAscissa(b, P.X, u))
            continue;
        // The first track under P is the only one tried: if it does not reach both ends, or the
        // stretch is shorter than 1 cm, the request is refused without looking at other tracks.
        if (!SottoAscissa(b, xDa, ua) || !SottoAscissa(b, xA, ub) || xA - xDa < 1) {
            Messaggio = "Il binario sotto il punto scelto non copre il tratto da " + vantor::FormatoDecimaliMax(xDa, 1) +
                        " a " + vantor::FormatoDecimaliMax(xA, 1) + " cm: il ferro non è inserito";
            return std::nullopt;
        }
        std::vector<TPuntoFerro> p{PuntoAX(b.coo[ua], b.coo[ua + 1], xDa)};
        // Takes over the track vertices strictly between the ends; one that coincides with an end
        // would otherwise appear twice. On a track with points at x = 0, 200 and 500, a bar from
        // 100 to 300 gets vertices at 100, 200 and 300. The walk goes upwards from ua, so it
        // counts on points in order of growing x.
        for (std::size_t k = ua + 1; k <= ub; ++k)
            if (b.coo[k].X > xDa && b.coo[k].X < xA)
                p.push_back({b.coo[k].X, b.coo[k].Y});
        p.push_back(PuntoAX(b.coo[ub], b.coo[ub + 1], xA));
        if (p.size() > static_cast<std::size_t>(TFerroTravata::MaxVertici)) {
            Messaggio = "Il ferro avrebbe più di 20 vertici: non è inserito";
            return std::nullopt;
        }
        TFerroTravata f;
        f.Num = Num;
        f.fi = static_cast<uint8_t>(fi);
        f.Nv = static_cast<uint8_t>(p.size());
        for (std::size_t k = 0; k < p.size(); ++k)
            f.Vertici[k + 1] = p[k];
        f.TipoFerro = tipo == TBin_superiore ? checkdata::TF_DirittoSup : checkdata::TF_DirittoInf;
        return f;
    }
    Messaggio = "Impossibile inserire il ferro nella campata selezionata";
    return std::nullopt;
}

// Looks at the tracks of both types, so the bar's own type plays no part in whether a vertex is
// accepted.
bool TSessioneManipolazioneTravata::SulBinario(const TPuntoFerro& p) const
{
    for (const auto& b : binari)
        for (std::size_t u = 0; u + 1 < b.coo.size(); ++u)
            if (L::ptInSegmentoDist(PS(p), b.coo[u], b.coo[u + 1], kTolleranzaBinario, 2))
                return true;
    return false;
}

namespace {

std::string FuoriBinario(int j, const TPuntoFerro& p)
{
    return "Il vertice " + std::to_string(j) + " del ferro (" + vantor::FormatoDecimaliMax(p.x, 1) + "; " +
           vantor::FormatoDecimaliMax(p.y, 1) +
           ") non sta su alcun binario: il ferro uscirebbe dal calcestruzzo e non è accettato";
}

// Has to run before a caller walks the vertices, because those loops read Vertici from 1 to Nv and
// rely on Nv being within the array.
TEsitoManipolazione ControllaForma(const TFerroTravata& f)
{
    if (f.Nv < 2 || f.Nv > TFerroTravata::MaxVertici)
        return TEsitoManipolazione::No("Un ferro ha da 2 a 20 vertici: il ferro non è accettato");
    if (f.Num < 1 || f.Num > 255)
        return TEsitoManipolazione::No("Il numero di armature deve essere tra 1 e 255");
    if (f.fi < 6 || f.fi > 40)
        return TEsitoManipolazione::No("Diametro di " + std::to_string(f.fi) + " mm non ammesso");
    return TEsitoManipolazione::Ok();
}

} // namespace

// Refuses the bar at the first vertex that lies on no track, before Ferri is touched. The stored
// copy is marked as coming from the editor, and DopoModifica closes the edit.
TEsitoManipolazione TSessioneManipolazioneTravata::InserisciFerro(const TFerroTravata& f)
{
    if (auto e = ControllaForma(f); !e.Eseguita)
        return e;
    for (int j = 1; j <= f.Nv; ++j)
        if (!SulBinario(f.Vertici[static_cast<std::size_t>(j)]))
            return TEsitoManipolazione::No(FuoriBinario(j, f.Vertici[static_cast<std::size_t>(j)]));
    TFerroTravata n;
    checkdata::CopiaFerroTravata(f, n);
    n.daMAnipolazione = true;
    Ferri.push_back(n);
    DopoModifica();
    return TEsitoManipolazione::Ok();
}

// Replaces the bar at position i, counted from 0. Nothing changes unless the whole new shape is
// accepted.
TEsitoManipolazione TSessioneManipolazioneTravata::ModificaFerro(int i, const TFerroTravata& f)
{
    if (i < 0 || static_cast<std::size_t>(i) >= Ferri.size())
        return TEsitoManipolazione::No("Nessun ferro selezionato");
    if (auto e = ControllaForma(f); !e.Eseguita)
        return e;
    const TFerroTravata& vecchio = Ferri[static_cast<std::size_t>(i)];
    for (int j = 1; j <= f.Nv; ++j) {
        const auto& p = f.Vertici[static_cast<std::size_t>(j)];
        // A vertex the bar already had is accepted even off the tracks, so a designed bar with
        // such a vertex can still be edited. Only vertices that are new or have moved must lie on
        // a track. The comparison needs the old bar, so it comes before the replacement.
        bool era = false;
        for (int k = 1; k <= vecchio.Nv && !era; ++k)
            era = L::puntiUguali(PS(p), PS(vecchio.Vertici[static_cast<std::size_t>(k)]), 2);
        if (!era && !SulBinario(p))
            return TEsitoManipolazione::No(FuoriBinario(j, p));
    }
    TFerroTravata n;
    checkdata::CopiaFerroTravata(f, n);
    n.daMAnipolazione = true;
    Ferri[static_cast<std::size_t>(i)] = n;
    DopoModifica();
    return TEsitoManipolazione::Ok();
}

// Changes count and diameter only; the vertices stay, so no track test is needed. A count of zero
// or less becomes 1, while one above 255 is refused.
TEsitoManipolazione TSessioneManipolazioneTravata::AggiornaNumeroDiametro(int i, int Num, int fi)
{
    if (i < 0 || static_cast<std::size_t>(i) >= Ferri.size())
        return TEsitoManipolazione::No("Nessun ferro selezionato");
    if (Num <= 0)
        Num = 1;
    if (Num > 255 || fi < 6 || fi > 40)
        return TEsitoManipolazione::No("Numero di armature o diametro non ammesso");
    auto& f = Ferri[static_cast<std::size_t>(i)];
    f.Num = Num;
    f.fi = static_cast<uint8_t>(fi);
    DopoModifica();
    return TEsitoManipolazione::Ok();
}

// Checks the stirrup zones against the net span without changing them: the middle length worked
// out here stays in a local copy, and AggiornaStaffeCampata works it out again for the record.
TEsitoManipolazione ZoneStaffeDate(const checks::TStaffeElementoCA& s, float Luce)
{
    // Keeps the count within the three slots of the arrays. With zero zones the loop below has
    // nothing to test and the answer is Ok.
    const int n = std::clamp(s.NumZone, 0, 3);
    std::array<float, 3> l = s.Lunghezze;
    if (s.LunghezzeDate && n == 3) {
        // The end blocks are given; the middle one is what they leave of
        // the span, as the check lays it.
        if (M::confrS(l[0] + l[2], Luce, 2) > 0)
            return TEsitoManipolazione::No("La lunghezza  della dei singoli tratti non deve superare la luce totale");
        l[1] = Luce - l[0] - l[2];
    }
    // Each block's length, then its spacing, from A to C.
    for (int b = 0; b < n; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const bool lunghezza = s.LunghezzeDate && n == 3;
        // With Luce 500 and end blocks of 100 and 120, the middle is 280 and passes. End blocks of
        // 250 and 250 pass the sum test above, but leave a middle of 0, which is refused here.
        // Lengths count only when three blocks are given; spacings are tested for every block.
        if ((lunghezza && !(M::confrS(l[i], 0, 2) > 0)) || !(s.Passi[i] > 0))
            return TEsitoManipolazione::No("Inserire un valore positivo per il passo di ogni tratto");
    }
    return TEsitoManipolazione::Ok();
}

// k is a span record counted from 1, while campate_ counts from 0. An index out of range gives no
// value instead of an error.
std::optional<checks::TStaffeElementoCA> TSessioneManipolazioneTravata::StaffeCampata(int k) const
{
    if (k < 1 || static_cast<std::size_t>(k) > campate_.size())
        return std::nullopt;
    return checks::StaffeCampataCA(campate_[static_cast<std::size_t>(k - 1)]);
}

// The length the stirrup blocks share: Luce 600 with ConIn3D 30 and ConFi3D 50 leaves 600 - 15 -
// 25 = 560. If the stirrup distances are in use, 5 at each end brings it to 550. A span out of
// range gives 0.
float TSessioneManipolazioneTravata::LuceStaffeCampata(int k) const
{
    if (k < 1 || static_cast<std::size_t>(k) > campate_.size())
        return 0;
    const auto& c = campate_[static_cast<std::size_t>(k - 1)];
    float l = c.Luce - c.ConIn3D / 2 - c.ConFi3D / 2;
    if (c.UsaDistanzeStaffa)
        l -= c.Dist3DPrimaStaffa + c.Dist3DUltimStaffa;
    return l;
}

// Stores new stirrups for span record k, counted from 1. Refused data come back as a message, and
// the session stays as it was.
TEsitoManipolazione TSessioneManipolazioneTravata::AggiornaStaffeCampata(int k, const checks::TStaffeElementoCA& s)
{
    if (k < 1 || static_cast<std::size_t>(k) > campate_.size())
        return TEsitoManipolazione::No("Nessuna campata selezionata");
    const auto dati = ZoneStaffeDate(s, LuceStaffeCampata(k));
    if (!dati.Eseguita)
        return dati;
    checks::TStaffeElementoCA z = s;
    if (z.LunghezzeDate) {
        // The middle length given by the caller is replaced with what the two ends leave, so that
        // the three blocks add up to the net span exactly.
        if (z.NumZone == 3)
            z.Lunghezze[1] = LuceStaffeCampata(k) - z.Lunghezze[0] - z.Lunghezze[2];
        else
            // One block is the whole span: nothing of its length to give.
            z.LunghezzeDate = false;
    }
    // The work is done on a copy, which takes the place of the session's record only after both
    // the stirrup data and the hoops have been written. A failure halfway leaves campate_
    // unchanged.
    checkdata::TCampata c = campate_[static_cast<std::size_t>(k - 1)];
    try {
        checks::ImpostaStaffeCampataCA(c, z);
    } catch (const vantor::EMovra& e) {
        return TEsitoManipolazione::No(e.what());
    }
    // The hoops of the section follow the legs and the diameter given.
    PosaStaffeSezioneCampata(modello_, c);
    campate_[static_cast<std::size_t>(k - 1)] = std::move(c);
    DopoModifica();
    return TEsitoManipolazione::Ok();
}

// Lists the bars whose vertices have the same abscissas as those of bar a, heights aside. Bar a
// itself is in the list, and the positions come in ascending order, which EliminaFerro relies on.
std::vector<int> TSessioneManipolazioneTravata::TrovaFerriStessaAscissa(int a) const
{
    std::vector<int> l;
    const auto& fa = Ferri.at(static_cast<std::size_t>(a));
    for (std::size_t i = 0; i < Ferri.size(); ++i) {
        const auto& f = Ferri[i];
        bool uguale = true;
        // The number of vertices compared is that of bar a; the other bar's own Nv is not looked
        // at. A merged wall bar, which keeps its vertices with an Nv of 0, is therefore found too.
        for (int j = 1; j <= fa.Nv && uguale; ++j)
            uguale = M::confrS(f.Vertici[static_cast<std::size_t>(j)].x, fa.Vertici[static_cast<std::size_t>(j)].x,
                               1) == 0;
        if (uguale)
            l.push_back(static_cast<int>(i));
    }
    return l;
}

// Removes a bar, or for a wall bar the whole set at the same abscissas, since those are laid
// together at different heights.
TEsitoManipolazione TSessioneManipolazioneTravata::EliminaFerro(int a)
{
    if (a < 0 || static_cast<std::size_t>(a) >= Ferri.size())
        return TEsitoManipolazione::No("Nessun ferro selezionato");
    const uint8_t tipo = Ferri[static_cast<std::size_t>(a)].TipoFerro;
    // Bars of these two flange types cannot be deleted from the editor; the request ends here with
    // the list intact.
    if (tipo == checkdata::TF_DirittoAlaSup || tipo == checkdata::TF_DirittoAlaInf)
        return TEsitoManipolazione::No("Impossibile eliminare il ferro selezionato.");
    if (tipo == checkdata::TF_FerroDiPareteAnima_Inf || tipo == checkdata::TF_FerroDiPareteAnima_Sup) {
        const auto l = TrovaFerriStessaAscissa(a);
        // Each removal moves the later bars back by one, so the n-th position is lowered by n. For
        // positions 2, 5 and 6 the erasures happen at 2, 4 and 4.
        for (std::size_t n = 0; n < l.size(); ++n)
            Ferri.erase(Ferri.begin() + (l[n] - static_cast<int>(n)));
    } else {
        Ferri.erase(Ferri.begin() + a);
    }
    DopoModifica();
    return TEsitoManipolazione::Ok();
}

namespace {

bool DiParete(uint8_t t) { return t == checkdata::TF_FerroDiPareteAnima_Inf || t == checkdata::TF_FerroDiPareteAnima_Sup; }

} // namespace

// Collects the wall bars crossed by a vertical line and sums them up as a single bar to edit.
// Posizioni holds their places in Ferri, and Gruppo the single bar standing for them. If no wall
// bar is crossed, the group comes back empty, which is a valid answer and not an error.
std::optional<TSessioneManipolazioneTravata::TGruppoParete>
TSessioneManipolazioneTravata::GruppoParete(TFUManipolazioneTravateCA_OP op, TPointS P, int FeSel,
                                            std::string& Messaggio) const
{
    const std::string fuori =
        "Impossible inserire ferri di parete nell'area selezionata.\rSelezionare un'area differente.";
    const int tratto = CampataAllAscissaTravata(Dati, P.X);
    if (tratto < 1 || CampataTravata(Dati, Dati.CampataTratto[tratto]).TipoTra == 0) {
        Messaggio = fuori;
        return std::nullopt;
    }
    // For an edit the line passes through the click. For an insertion it passes through the middle
    // of piece FeSel, counted from 1, so the group found does not depend on where in the piece the
    // click fell.
    float X = P.X;
    if (op != TFUManipolazioneTravateCA_OP::modif) {
        if (FeSel < 1 || FeSel > NumeroCampateTravataDisegno(Dati)) {
            Messaggio = fuori;
            return std::nullopt;
        }
        X = (AscissaAppoggioTravata(Dati, FeSel) + AscissaAppoggioTravata(Dati, FeSel + 1)) / 2;
    }
    TGruppoParete g;
    const TFerroTravata* m = nullptr;
    int totale = 0, d = 0;
    for (std::size_t i = 0; i < Ferri.size(); ++i) {
        const auto& f = Ferri[i];
        if (!DiParete(f.TipoFerro))
            continue;
        // A wall bar merged into the one before it keeps its vertices but no
        // count of them: it takes the last one given.
        if (f.Nv > 0)
            d = f.Nv;
        for (int l = 1; l + 1 <= d && l + 1 <= TFerroTravata::MaxVertici; ++l) {
            const auto& a = f.Vertici[static_cast<std::size_t>(l)];
            const auto& b = f.Vertici[static_cast<std::size_t>(l + 1)];
            // The bar's segment is intersected with a very long vertical at X; only result code 3
            // is taken as a crossing.
            int cod = 5;
            float x = 0, y = 0;
            M::IntersSeg(a.x, a.y, b.x, b.y, X, -100000.f, X, 100000.f, x, y, cod, 2, 2);
            if (cod != 3)
                continue;
            g.Posizioni.push_back(static_cast<int>(i));
            // A merged bar joins the positions but not the total. Two bars with their own vertices
            // and Num 2 each give a total of 4, however many merged ones lie with them.
            if (f.Nv > 0) {
                if (!m)
                    m = &f;
                totale += f.Num;
            }
        }
    }
    if (m) {
        const auto& primo = Ferri[static_cast<std::size_t>(g.Posizioni.front())];
        // One bar will stand for the whole group, so its members must agree in the abscissas of
        // their vertices; heights may differ. Otherwise the group is refused.
        for (int pos : g.Posizioni) {
            const auto& f = Ferri[static_cast<std::size_t>(pos)];
            for (int j = 1; j <= primo.Nv; ++j)
                if (M::confrS(f.Vertici[static_cast<std::size_t>(j)].x, primo.Vertici[static_cast<std::size_t>(j)].x,
                              1) != 0) {
                    Messaggio = "L'area selezionata contiene ferri di parete con vertici diversi.\rSelezionare "
                                "un'area differente.";
                    return std::nullopt;
                }
        }
        // The shape comes from the first crossed bar that has its own vertex count; only Num is
        // changed to the total.
        TFerroTravata c;
        checkdata::CopiaFerroTravata(*m, c);
        c.Num = totale;
        g.Gruppo.push_back(c);
        g.Nuovo = false;
    }
    return g;
}

// Swaps the bars at positions s for those in r. An empty s adds a new group, and an empty r
// removes the old one. Every position and every new bar is checked before Ferri is touched, so a
// refusal changes nothing.
TEsitoManipolazione TSessioneManipolazioneTravata::ApplicaGruppoParete(const std::vector<int>& s,
                                                                       const TArrayFerroTravata& r)
{
    for (int p : s)
        if (p < 0 || static_cast<std::size_t>(p) >= Ferri.size())
            return TEsitoManipolazione::No("Gruppo di ferri di parete non valido");
    // The polygon test takes its own array type, so the outline in Ing is copied into one.
    vantor::TPointArrayS contorno;
    for (std::size_t k = 0; k < Ing.size(); ++k)
        contorno[static_cast<int>(k)] = Ing[k];
    for (const auto& f : r) {
        if (auto e = ControllaForma(f); !e.Eseguita)
            return e;
        for (int j = 1; j <= f.Nv; ++j) {
            const auto& p = f.Vertici[static_cast<std::size_t>(j)];
            // Wall bars run at heights between the tracks, so a vertex is also accepted inside the
            // outline, within its tolerance.
            if (!vantor::Poligoni::In_Poligono(static_cast<int>(Ing.size()), contorno, p.x, p.y, 0.5, 0.0001, true) &&
                !SulBinario(p))
                return TEsitoManipolazione::No(FuoriBinario(j, p));
        }
    }
    // The group's bars out, the answer in at the group's first place (at
    // the end for a new group): every other bar keeps its order.
    TArrayFerroTravata nuovi;
    for (const auto& f : r) {
        TFerroTravata c;
        checkdata::CopiaFerroTravata(f, c);
        // All bars of the answer get the same wall type, whatever type they arrived with; this is
        // what lets GruppoParete and EliminaFerro recognise them later.
        c.TipoFerro = checkdata::TF_FerroDiPareteAnima_Sup;
        c.daMAnipolazione = true;
        nuovi.push_back(c);
    }
    // Positions may come unordered or repeated, and a repeated one would erase a neighbouring bar
    // as well. From 4, 2, 4 this leaves 2, 4.
    std::vector<int> ordinate = s;
    std::sort(ordinate.begin(), ordinate.end());
    ordinate.erase(std::unique(ordinate.begin(), ordinate.end()), ordinate.end());
    const std::size_t dove = ordinate.empty() ? Ferri.size() : static_cast<std::size_t>(ordinate.front());
    // Erasing from the last position backwards keeps the earlier ones valid. With 2 and 4, bar 4
    // goes first, then bar 2, and the new bars go in at 2, which still marks the same place.
    for (auto it = ordinate.rbegin(); it != ordinate.rend(); ++it)
        Ferri.erase(Ferri.begin() + *it);
    Ferri.insert(Ferri.begin() + static_cast<std::ptrdiff_t>(dove), nuovi.begin(), nuovi.end());
    DopoModifica();
    return TEsitoManipolazione::Ok();
}

// Gives the distances as absolute values, one per row: from (0, 0) to (30, 40) the rows read 30,
// 40 and 50 cm.
std::string TSessioneManipolazioneTravata::Misura(TPointS P1, TPointS P2)
{
    const double dx = std::fabs(P2.X - P1.X), dy = std::fabs(P2.Y - P1.Y);
    const double d = std::hypot(dx, dy);
    return "Distanza x :" + vantor::FormatoDecimaliMax(dx, 1) + " cm" + "\r" + "Distanza y :" +
           vantor::FormatoDecimaliMax(dy, 1) + " cm" + "\r" + "Distanza totale :" + vantor::FormatoDecimaliMax(d, 1) +
           " cm" + "\r";
}

// Writes the session's bars into the entry of the frame, replacing what it held. This reaches the
// array in memory only; the files change in SalvaFerriECampate.
void TSessioneManipolazioneTravata::SalvaFerriInArrayTelai(int frame)
{
    // A wall bar without vertices stands for the one before it: it takes
    // its vertex count and hands it its count.
    for (std::size_t i = 1; i < Ferri.size(); ++i) {
        // If bar 3 has Nv 4 and Num 2, and bar 4 has Nv 0 and Num 3, bar 4 gets Nv 4 and bar 3
        // gets Num 3. Going upwards lets several merged bars in a row each take the vertex count
        // just given to the one before.
        auto& f = Ferri[i];
        if ((f.TipoFerro == checkdata::TF_FerroDiPareteAnima_Inf || f.TipoFerro == checkdata::TF_FerroDiPareteAnima_Sup) &&
            f.Nv == 0) {
            f.Nv = Ferri[i - 1].Nv;
            Ferri[i - 1].Num = f.Num;
        }
    }
    TFerriTelaio* voce = nullptr;
    for (auto& e : vFerriTelai_)
        if (e.idT == frame)
            voce = &e;
    // A line edited for the first time has no entry yet. The pointer is taken after the push,
    // because growing the vector can move its elements.
    if (!voce) {
        vFerriTelai_.push_back({frame, {}});
        voce = &vFerriTelai_.back();
    }
    voce->fe.assign(Ferri.size(), {});
    for (std::size_t i = 0; i < Ferri.size(); ++i)
        checkdata::CopiaFerroTravata(Ferri[i], voce->fe[i]);
}

// Every accepted edit ends here. The bars are stored first, since RigeneraTravata reads them back
// from the array and would otherwise bring up the state before the edit.
void TSessioneManipolazioneTravata::DopoModifica()
{
    SalvaFerriInArrayTelai(TelaioCorr);
    RigeneraTravata();
    FlagModifiche = true;
    // corrente_ still holds the state before the edit, and that is what goes on the undo list. It
    // is then renewed from the regenerated bars rather than from the ones the edit left.
    annulla_.push_back(std::move(corrente_));
    corrente_ = {Ferri, campate_};
}

// Goes back one edit, restoring bars and spans together, and regenerates the drawing in the same
// order as DopoModifica. There is no redo: the state left behind is dropped. With no edits to undo
// it answers false.
bool TSessioneManipolazioneTravata::Annulla()
{
    if (annulla_.empty())
        return false;
    TStato s = std::move(annulla_.back());
    annulla_.pop_back();
    Ferri = s.Ferri;
    campate_ = s.Campate;
    SalvaFerriInArrayTelai(TelaioCorr);
    RigeneraTravata();
    const auto profondita = static_cast<long>(annulla_.size());
    // Undone past the stored state: that state is gone (an edit from here
    // makes another one), so the bars differ from the stored ones.
    if (profondita < salvatoA_)
        salvatoA_ = -1;
    // The number of edits still on the list tells whether the bars equal the stored ones. Saved at
    // depth 3 and undone to 2, salvatoA_ becomes -1; a new edit brings the depth back to 3, but it
    // is a different state, and -1 keeps the flag raised until the next save.
    FlagModifiche = profondita != salvatoA_;
    corrente_ = std::move(s);
    return true;
}

// Adds a bar when i is -1, otherwise replaces the one at i. Unlike InserisciFerro and
// ModificaFerro, it also accepts vertices inside the outline and away from the tracks.
TEsitoManipolazione TSessioneManipolazioneTravata::ApplicaFerroSingolo(int i, const TFerroTravata& f)
{
    if (i < -1 || i >= static_cast<int>(Ferri.size()))
        return TEsitoManipolazione::No("Nessun ferro selezionato");
    if (auto e = ControllaForma(f); !e.Eseguita)
        return e;
    vantor::TPointArrayS contorno;
    for (std::size_t k = 0; k < Ing.size(); ++k)
        contorno[static_cast<int>(k)] = Ing[k];
    for (int j = 1; j <= f.Nv; ++j) {
        const auto& p = f.Vertici[static_cast<std::size_t>(j)];
        if (!SulBinario(p) &&
            !vantor::Poligoni::In_Poligono(static_cast<int>(Ing.size()), contorno, p.x, p.y, 0.5, 0.0001, true))
            return TEsitoManipolazione::No(FuoriBinario(j, p));
    }
    TFerroTravata n;
    checkdata::CopiaFerroTravata(f, n);
    n.daMAnipolazione = true;
    if (i == -1)
        Ferri.push_back(n);
    else
        Ferri[static_cast<std::size_t>(i)] = n;
    DopoModifica();
    return TEsitoManipolazione::Ok();
}

// Completes the geometry of the line with the web offset of each drawn piece whose section is a
// foundation shape with overhangs. The other pieces keep the value GeometriaFerroTravata gave
// them.
TGeometriaFerroTravata TSessioneManipolazioneTravata::GeometriaFerro() const
{
    auto g = GeometriaFerroTravata(Dati);
    const auto& tipi = modello_.EditorTipologie;
    for (int i = 1; i < static_cast<int>(g.OffsetAnima.size()); ++i) {
        const int k = Dati.CampataTratto[i];
        if (k < 1 || static_cast<std::size_t>(k) > campate_.size())
            continue;
        const int tipo = campate_[static_cast<std::size_t>(k - 1)].Tipologia;
        // Section types count from 1 up to numTipologie; a span without a valid one has no shape
        // to read, and its offset stays.
        if (tipo < 1 || tipo > tipi.numTipologie())
            continue;
        const auto& t = tipi.Tipologia(tipo);
        // Without overhangs the shape is a rectangle: no flange to rise from.
        if (FormaTipologia(t.Forma) == TFormaTipologia::Fondazione &&
            (std::fabs(t.D[2]) >= 0.1f || std::fabs(t.D[3]) >= 0.1f))
            g.OffsetAnima[static_cast<std::size_t>(i)] = std::max(0.0f, t.H[1]);
    }
    return g;
}

// Gives the start and end point of every check section, for the concrete spans only. Spans of type
// 0 are left out, as they are in Selezione.
std::vector<std::array<vantor::TPointS, 2>> TSessioneManipolazioneTravata::TracceSezioniVerifica() const
{
    std::vector<std::array<vantor::TPointS, 2>> r;
    // Indexed by span record from 1.
    for (std::size_t k = 1; k < CampateVerifica.size() && k <= campate_.size(); ++k) {
        if (CampataTravata(Dati, static_cast<int>(k)).TipoTra == 0 || campate_[k - 1].Mater != checkdata::MatCA)
            continue;
        for (const auto& z : CampateVerifica[k].Sez)
            r.push_back({vantor::TPointS{z.xsi, z.ysi}, vantor::TPointS{z.xsf, z.ysf}});
    }
    return r;
}

// Returns the anchorage length in cm for a bar of diameter fi in mm ending at x. Zero means that
// no length could be worked out: no span there, no concrete section, no valid material or an error
// in the calculation.
float TSessioneManipolazioneTravata::AncoraggioRichiesto(float x, float fi, uint8_t TipoFerro) const
{
    // A bar end past the line's first or last support (a foundation beam's
    // bars run on to the end columns' outer faces) takes the end span's.
    if (Dati.NumTratti >= 1) {
        const float a = Dati.PuntoAppoggio[1].X, b = Dati.PuntoAppoggio[Dati.NumTratti + 1].X;
        // The supports count from 1 to NumTratti + 1. clamp needs its lower bound first, hence min
        // and max instead of trusting the direction of the line.
        x = std::clamp(x, std::min(a, b), std::max(a, b));
    }
    const int tratto = CampataAllAscissaTravata(Dati, x);
    if (tratto < 1)
        return 0;
    const int k = Dati.CampataTratto[tratto];
    if (k < 1 || static_cast<std::size_t>(k) > campate_.size())
        return 0;
    const auto& c = campate_[static_cast<std::size_t>(k - 1)];
    if (c.Mater != checkdata::MatCA || c.Tipologia == 0)
        return 0;
    try {
        // The steel the span was checked with: the storey's beam steel,
        // else the section type's own; the concrete of the section type.
        const auto& pref = checkdata::PreferenzeVerifiche();
        const auto& sez = modello_.EditorTipologie.Tipologia(c.Tipologia);
        // A storey beyond the preferences table counts as having no steel of its own, and the
        // section type's steel is used instead.
        int acciaio = c.Piano < std::size(pref.Piano) ? pref.Piano[c.Piano].b[prefs::piano::Tra_CA_Lon_Mat] : 0;
        if (acciaio < 1 || acciaio > vantor2::NumMaterialiPerTipo)
            acciaio = sez.NumMateriale2;
        if (acciaio < 1 || acciaio > vantor2::NumMaterialiPerTipo || sez.NumMateriale < 1 ||
            sez.NumMateriale > vantor2::NumMaterialiPerTipo)
            return 0;
        const auto ad = checks::MaterialiAderenzaCA(modello_, sez.NumMateriale, acciaio);
        const checks::TMaterialiAncoraggio m{ad.fyk, ad.GammaS, ad.fctk, ad.GammaC, ad.Norma};
        // Section sizes are in cm and the anchorage works in mm, hence the factor 10. The height
        // is D[1] for a circular shape and D[2] for the others.
        const float h = 10 * (FormaTipologia(sez.Forma) == TFormaTipologia::Circolare ? sez.D[1] : sez.D[2]);
        // The bond of the bar's depth: its axis at the line's bar depth.
        const checks::TAncoraggioBarra a =
            checks::AncoraggioTipoFerro(TipoFerro, h, 10 * AsseFerriLinea(Dati) - fi / 2, fi);
        // Half the diameter is taken off the axis depth to reach the bar's face: an axis at 4 cm
        // and a 16 mm bar give 40 - 8 = 32 mm. The length comes back in mm, so 640 becomes 64 cm.
        return checks::LunghezzaAncoraggio(fi, m, a) / 10;
    } catch (const std::exception&) {
        return 0;
    }
}

// Builds the records to write without changing the session. A span checked with the drawn bars
// takes the checked record; a concrete span without such a result is marked as failing, so that an
// old outcome does not stand for bars it was not worked out with. The rest go as they are.
std::vector<TCampata> TSessioneManipolazioneTravata::CampateDaSalvare() const
{
    std::vector<TCampata> c = campate_;
    for (std::size_t k = 0; k < c.size() && k < CampateVerificate.size(); ++k) {
        const auto& v = CampateVerificate[k];
        if (v.Record && v.SuiFerriDisegnati)
            c[k] = RecordCampataVerificata(campate_[k], *v.Record);
        else if (v.Cemento)
            c[k].EsitoVerifica = checkdata::EV_KO;
    }
    return c;
}

// Writes the line to the files and makes the present state the stored one. The bars need no step
// here, because every edit has already put them in vFerriTelai_.
void TSessioneManipolazioneTravata::Salva()
{
    std::vector<TCampata> c = CampateDaSalvare();
    for (auto& r : c)
        r.Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::ManipolazioneFerri, true);
    SalvaFerriECampate(vFerriTelai_, Dati.TravataCorrente, c);
    // The session takes over the saved records only after the write has succeeded. If
    // SalvaFerriECampate throws, the spans, the modified flag and the saved depth all stay as they
    // were.
    campate_ = std::move(c);
    Dati.Campate = campate_;
    // The current state gets the saved records too; otherwise the next edit would push the spans
    // from before the save on the undo list.
    corrente_.Campate = campate_;
    FlagModifiche = false;
    salvatoA_ = static_cast<long>(annulla_.size());
}

// Returns the session to the designed bars and stirrups and empties the undo history. The line's
// entry must already be gone from vFerriTelai_, or the regeneration would bring the edited bars
// back. Nothing is written here, although the flag is lowered: saving is left to the caller, as
// RipristinaTravata does.
void TSessioneManipolazioneTravata::RimettiCampateGenerate()
{
    for (auto& c : campate_) {
        c.Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::ManipolazioneFerri, false);
        checks::RipristinaStaffeCampataCA(c);
    }
    Ferri.clear();
    RigeneraTravata();
    annulla_.clear();
    salvatoA_ = 0;
    corrente_ = {Ferri, campate_};
    FlagModifiche = false;
}

// Works out the hoops of the span's section from its stirrup data and writes them into the record.
// It answers false, with the record unchanged, when the span is not concrete, has no section type
// or stirrup diameter, or has a shape for which no hoops are laid.
bool PosaStaffeSezioneCampata(const nubrel::TInputMovra& Modello, TCampata& c)
{
    if (c.Mater != checkdata::MatCA || c.Tipologia == 0)
        return false;
    auto blocco = c.Mat_CA.Taglio(0);
    // Works on a decoded copy of the stirrup block: none of the changes count until Scrivi puts it
    // back at the end.
    auto st = checkdata::TStaffature::Leggi(blocco.data() + checkdata::TCampataTaglioSLU::Staffe);
    if (st.Dia == 0)
        return false;
    char16_t forma = 0;
    vantor2::TSezione sez;
    checkdata::TSezioniAsta dati;
    std::vector<float> angoli;
    float altezza = 0;
    checkdata::CalcolaDatiSezioniAsta(Modello, false, 1, c.Tipologia, c.Cop, forma, sez, dati, angoli, altezza,
                                      false);
    if (dati.Dimensioni.empty() || dati.Dimensioni.back().empty())
        return false;
    std::vector<float> dim = dati.Dimensioni.back(); // mm, the cover last
    char f = static_cast<char>(forma);
    int angolo = 0;
    // A foundation shape without overhangs is laid as a rectangle whose height joins the two
    // parts: {300, 0, 0, 400, 600, 30} becomes {300, 1000, 30}. With overhangs it is a T turned by
    // 180 degrees.
    if (FormaTipologia(f) == TFormaTipologia::Fondazione && dim.size() > 1) {
        if (dim.size() >= 6 && std::fabs(dim[1]) < 0.1f && std::fabs(dim[2]) < 0.1f) {
            dim = {dim[0], dim[3] + dim[4], dim[5]};
            f = 'R';
        } else {
            f = 'T';
            angolo = 180;
        }
    }
    if (FormaTipologia(f) != TFormaTipologia::Rettangolare &&
        FormaTipologia(f) != TFormaTipologia::aT)
        return false;
    // The thinnest longitudinal bar of the check sections.
    int df = 100;
    // Only rows with both a count and a diameter above zero take part; an empty row would
    // otherwise bring the minimum down to 0. If no row has bars, the starting value of 100 stays.
    for (const auto& el : checks::LeggiFerriFacceCampata(c))
        for (const auto& s : el) {
            if (s.NumInf > 0 && s.DiamInf > 0)
                df = std::min<int>(df, s.DiamInf);
            if (s.NumSup > 0 && s.DiamSup > 0)
                df = std::min<int>(df, s.DiamSup);
        }
    checks::TStaffe cerchi;
    checks::CalcolaStaffeSezione(st.NumBracciY, st.NumBracci, angolo, st.Dia, static_cast<float>(df), f,
                                 checks::TVettS(dim.begin(), dim.end()), cerchi);
    if (cerchi.CoordinateStaffe.empty())
        return false;
    // The record has a fixed number of hoop places, so a layout with more is an error instead of
    // being cut short.
    if (cerchi.CoordinateStaffe.size() > static_cast<std::size_t>(checkdata::TStaffature::MaxStaffe))
        throw vantor::EMovra("Troppe staffe nella sezione della trave: " +
                             std::to_string(cerchi.CoordinateStaffe.size()));
    // The layout runs on the stirrups' axis from the perimeter hoop's
    // corner; the record keeps the hoops as the check keeps its own: through
    // the centres of the bars they hold (half a stirrup and half a bar inside
    // that axis), about the section's middle.
    const float e = (static_cast<float>(st.Dia) + static_cast<float>(df)) / 2;
    // The extremes start reversed, so the first corner sets all four. The box spans all hoops
    // together, since they must share one middle to keep their places relative to each other.
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (const auto& q : cerchi.CoordinateStaffe)
        for (const auto& v : q) {
            x0 = std::min(x0, v.X), x1 = std::max(x1, v.X);
            y0 = std::min(y0, v.Y), y1 = std::max(y1, v.Y);
        }
    const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    st.NumStafSez = static_cast<int32_t>(cerchi.CoordinateStaffe.size());
    for (std::size_t k = 0; k < cerchi.CoordinateStaffe.size(); ++k) {
        const auto& q = cerchi.CoordinateStaffe[k];
        // Each hoop is reduced to its own bounding rectangle, which the four corners written below
        // describe.
        float a0 = q[0].X, a1 = q[0].X, b0 = q[0].Y, b1 = q[0].Y;
        for (const auto& v : q) {
            a0 = std::min(a0, v.X), a1 = std::max(a1, v.X);
            b0 = std::min(b0, v.Y), b1 = std::max(b1, v.Y);
        }
        // Moves each side inwards by e and shifts the origin to the middle. With an 8 mm stirrup
        // and 16 mm bars e is 12; a hoop from 0 to 240 with its middle at 120 ends up from -108 to
        // 108. Places in StaffeSez count from 1.
        a0 += e - mx, a1 -= e + mx, b0 += e - my, b1 -= e + my;
        st.StaffeSez[static_cast<int>(k) + 1] = {TPointS{a0, b0}, TPointS{a1, b0}, TPointS{a1, b1}, TPointS{a0, b1}};
    }
    st.Scrivi(blocco.data() + checkdata::TCampataTaglioSLU::Staffe);
    return true;
}

// Joins a checked record with the one it was read from. The result is the checked record, with its
// face bars marked as laid and the bars to lay taken from the earlier record, so that the designed
// ones are not lost when the faces are overwritten.
TCampata RecordCampataVerificata(const TCampata& letto, const TCampata& verificato)
{
    TCampata r = verificato;
    auto facce = checks::LeggiFerriFacceCampata(r);
    for (auto& el : facce)
        for (auto& f : el)
            f.Origine = checks::TOrigineFerriFacce::Posate;
    if (!facce.empty())
        checks::AggiornaFerriFacceCampata(r, facce);
    auto posa = checks::LeggiFerriDaPosare(letto);
    const auto prima = checks::LeggiFerriFacceCampata(letto);
    // Where nothing is recorded as to be laid, the earlier face bars are noted as such, unless
    // they were given by hand. The two lists may differ in size, and only the places present in
    // both are looked at.
    for (std::size_t e = 0; e < posa.size() && e < prima.size(); ++e)
        for (std::size_t j = 0; j < posa[e].size() && j < prima[e].size(); ++j)
            if (posa[e][j].Vuota() && prima[e][j].Origine != checks::TOrigineFerriFacce::Date)
                posa[e][j] = {prima[e][j].NumSup, prima[e][j].NumInf, prima[e][j].DiamSup, prima[e][j].DiamInf};
    checks::ScriviFerriDaPosare(r, posa);
    return r;
}

// ---------------------------------------------------------------------------

void SalvaFerriECampate(const TArrayFerriTelai& VFerriTelai, const checkdata::TTravata& travata,
                        const std::vector<TCampata>& Campate)
{
    // Saves in two stages: everything is first written to temporary files next to the originals,
    // then these are renamed over them. An error while writing therefore leaves the files in use
    // as they were.
    const fs::path base = checkdata::NomeFileTmp();
    const std::string b = base.string();
    const fs::path campate = b + ".Campate", campate2 = b + ".Campate2", ferri = b + kEstensioneFerriTelaio;
    // The temporary files: copies of the span files with the line's records
    // written into them, and the new bar file.
    const std::string sfx = ".salva";
    const fs::path tCampate = b + ".Campate" + sfx, tCampate2 = b + ".Campate2" + sfx;
    const fs::path baseFerri = b + sfx; // SalvaFerriTelaioModificati adds the extension
    const fs::path tFerri = baseFerri.string() + kEstensioneFerriTelaio;
    // Uses the form of remove that reports errors through a code: it runs while another error is
    // being handled, and a missing temporary file must not hide that one.
    auto pulisci = [&] {
        std::error_code ec;
        for (const auto& p : {tCampate, tCampate2, tFerri})
            fs::remove(p, ec);
    };
    // Closes the span file the records are normally read through, before it is copied and
    // replaced.
    TCampata::FileChiudi();
    // The spans' records are the check set's: found valid before, they are
    // stamped again with what the save leaves, so that every reader of the
    // check records (the viewer, the drawings, the bills) still takes them.
    checkdata::TRiscritturaRecord riscrittura(base, {checkdata::TFamigliaRecord::Travi}, nullptr);
    try {
        if (!fs::exists(campate))
            throw vantor::EMovra("file \"" + campate.filename().string() + "\" non trovato");
        // Overwriting lets a save go ahead over a temporary file left from an earlier one. The
        // second span file is optional and is copied only if present.
        fs::copy_file(campate, tCampate, fs::copy_options::overwrite_existing);
        if (fs::exists(campate2))
            fs::copy_file(campate2, tCampate2, fs::copy_options::overwrite_existing);
        {
            // Opened with the temporary suffixes, so the records are written into the copies. The
            // copies carry the spans of all lines, and only those of this line are replaced.
            checkdata::TFileRisultati f(".Campate" + sfx, ".Campate2" + sfx);
            f.Apri(false);
            for (int s = 1; s <= travata.Ncamp; ++s) {
                // Campate follows the order of the line, while the place in the file comes from
                // the record number, counted from 1: spans with numbers 7 and 8 go to indices 6
                // and 7. Positions without a number or without a record are left as they are.
                const int n = travata.Campate.at(static_cast<std::size_t>(s - 1)).Campata;
                if (n < 1 || static_cast<std::size_t>(s) > Campate.size())
                    continue;
                TCampata r = Campate[static_cast<std::size_t>(s - 1)];
                checkdata::TFileRisultati::ControllaIndice(n - 1);
                checkdata::TScrittoreRecord w;
                r.ScriviCorpo(w, false);
                // The function passed in measures the record already stored at p, by reading it
                // through and returning how far the stream moved. The record read is thrown away.
                checkdata::ScriviRecordSerializzato(f, n - 1, w, [](vantor::TFlusso& st, int64_t p) {
                    auto tmp = std::make_unique<TCampata>();
                    st.Posiziona(p);
                    tmp->LeggiCorpo(st, false, false);
                    return st.Posizione() - p;
                });
            }
            // The copies are flushed and closed before the renames, since an open file may not be
            // renamed on Windows and unwritten data would be missing.
            f.Svuota();
            f.Chiudi();
        }
        SalvaFerriTelaioModificati(baseFerri, VFerriTelai);
        // Everything is written: the new files take the old ones' places.
        fs::rename(tFerri, ferri);
        fs::rename(tCampate, campate);
        if (fs::exists(tCampate2))
            fs::rename(tCampate2, campate2);
        // Confirmed only after the renames, because the stamp has to describe the files that are
        // now in place.
        riscrittura.Conferma();
        // The line's spans changed: its bar record is laid again from them.
        checks::AnnullaFerriPosatiTravate();
    } catch (const std::exception& e) {
        // Clears the temporary files and passes the cause on inside a message for the user, always
        // as an EMovra.
        pulisci();
        throw vantor::EMovra(std::string("Salvataggio delle armature modificate non riuscito (") + e.what() +
                             "): restano in vigore le armature precedenti");
    }
}

// Drops the manual changes of a line and saves the designed state at once, through a session of
// its own. On failure the caller's array is as it was and the error goes on to the caller.
void RipristinaTravata(const nubrel::TInputMovra& Modello, TArrayFerriTelai& VFerriTelai, int NumTelaio)
{
    // The designed bars again: the line's entries go, its spans are no
    // longer marked edited by hand, the stirrups given in the inspector go
    // back to the designed ones, and the line is checked with them.
    // The entries leave the caller's array before the line is laid with
    // it; on failure they are put back.
    const TArrayFerriTelai prima = VFerriTelai;
    // Removes every entry of the line, should there be more than one; entries of other lines stay
    // and are written again by the save.
    std::erase_if(VFerriTelai, [&](const TFerriTelaio& e) { return e.idT == NumTelaio; });
    try {
        TSessioneManipolazioneTravata s(Modello, VFerriTelai);
        s.Apri(NumTelaio);
        // The checks are attached before RimettiCampateGenerate, whose regeneration then runs them
        // on the designed bars. CampateDaSalvare reads those results.
        AttivaVerificheTravataManipolazione(s);
        s.RimettiCampateGenerate();
        // Salva is not used here because it would mark the spans as edited by hand again.
        SalvaFerriECampate(VFerriTelai, s.Dati.TravataCorrente, s.CampateDaSalvare());
    } catch (...) {
        VFerriTelai = prima;
        throw;
    }
}

} // namespace drawings
