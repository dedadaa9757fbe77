// Checks of the building model before the solver input is assembled.
#include "femprep/UPreparaDatiCalcolo_Validazione.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <set>

#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using vantor::Matematica::confrS;

// Helpers in a namespace of their own: the folder builds as unity batches.
namespace validazione {
namespace {

// Walks the building model storey by storey, appends each finding to one error list and answers
// whether preparation may go on. ValidaModelloPreparazione binds the model, the error list, the
// view and the options into one context, and Validazione hands that context to the numbered steps
// in a fixed order. The wall and vault cleanup comes first and edits the model, while the other
// steps defined here read it through const references, so they see the cleaned state. Steps that
// return a verdict can end the run early; the void ones only add messages, so a positive result
// does not mean an empty list.
struct TContestoValidazione {
    nubrel::TInputMovra& m;
    TVetPreparaDatiCalcoloErrori& errori;
    TFrameVis3D* vista;
    const TOpzioniValidazione& o;
    // The storey loops run from 0 up to and including this number, so a value of 3 visits four
    // levels: 0, 1, 2 and 3.
    int NumPiani() const { return m.DatiGenModello.StrutturaDatiGenerali.NumPiani; }
};

// Numbers travel in the error records as float, which holds integers exactly up to 16777216; above
// that, neighbouring ids could become the same number.
float F(int v) { return static_cast<float>(v); }

// The isolator kind of an 'S' section (2 a slider) is the byte that the
// stored section record keeps where the 'Z' shape starts its dimensions: the
// first byte of E[1].
uint8_t TipoIsolatore(const vantor2::TSezione& s)
{
    // Copies the stored bytes instead of converting the value: b[0] is the byte at the lowest
    // address of the float, which a numeric cast would not give.
    unsigned char b[sizeof(float)];
    const float e = s.E[1];
    std::memcpy(b, &e, sizeof b);
    return b[0];
}

// The design parameter of a friction-pendulum section (its radius of
// curvature): the first isolator value of the record.
float ParametroIsolatoreFP(const vantor2::TSezione& s)
{
    // TipoIsolatore reads the same field as a raw byte. The shape of the section decides which
    // reading holds, so test Forma before calling either function.
    return s.E[1];
}

// ---------------------------------------------------------------------------
// 1, 2. Walls and vaults: items that no longer fit are removed.

void PuliziaMuriVolte(TContestoValidazione& c)
{
    auto& m = c.m;
    // Storeys count from 0 but items within a storey from 1. Argument order also differs: most
    // wall, load and panel getters take (n, s), the member manager takes (s, n), and getIdGlobale
    // takes the storey first even for walls. Both are int, so a swap compiles without complaint.
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            // The calls of this group remove and report in one go: a true result gives one message
            // per wall and kind, however many items went.
            if (m.Muri.eliminaConsolidamentiNonValidi(n, s))
                AggiungiErrore(TE_ConsolidamentoEliminato, c.errori, nullptr, F(n), F(s));
            if (m.Muri.eliminaCarichiConcNonValidi(n, s))
                AggiungiErrore(TE_CaricoConcEliminato, c.errori, nullptr, F(n), F(s));
            if (m.Muri.eliminaArchiNonValidi(n, s))
                AggiungiErrore(TE_ArchiEliminati, c.errori, nullptr, F(n), F(s));
            // Declared per wall, so a wall with several faulty openings gets at most one message
            // of each kind, while the loop still runs both checks on each opening.
            bool senzaArchitrave = false, architraveEliminata = false, cerchiaturaEliminata = false;
            // Masonry walls are formwork-block walls only in a formwork-block
            // archive; an ordinary masonry opening needs no lintel record.
            const bool bloccoCassero = m.DatiGenModello.StrutturaDatiGenerali.Codici.ArchivioDurisol != 0;
            // Outside a formwork-block archive this stays 0, which can never equal 2 below, so a
            // result of 1 from architraveValida then passes silently.
            const int piastra = bloccoCassero ? m.Muri.getTipologiaPiastra(n, s) : 0;
            // Keeps the opening index within 1..MaxFori whatever the stored count holds; a count
            // of -1 becomes 0 and the loop is skipped.
            const int fori = std::clamp(m.Muri.getMuro(n, s).NumFori, 0, nubrel::TMur::MaxFori);
            for (int f = 1; f <= fori; ++f) {
                const int a = m.Muri.architraveValida(n, s, f);
                if (a == 1 && piastra == 2 && !senzaArchitrave) {
                    senzaArchitrave = true;
                    AggiungiErrore(TE_ArchitraveNonPresenteDurisol, c.errori, nullptr, F(n), F(s));
                } else if (a == 2 && !architraveEliminata) {
                    architraveEliminata = true;
                    AggiungiErrore(TE_ArchitraveEliminata, c.errori, nullptr, F(n), F(s));
                }
                if (m.Muri.cerchiaturaValida(n, s, f) == 2 && !cerchiaturaEliminata) {
                    cerchiaturaEliminata = true;
                    AggiungiErrore(TE_CerchiaturaEliminata, c.errori, nullptr, F(n), F(s));
                }
            }
        }
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= m.Volte.numElementi(s); ++n)
            if (m.Volte.eliminaConsolidamentiNonValidi(n, s))
                AggiungiErrore(TE_ConsolidamentoSuVoltaEliminato, c.errori, nullptr, F(n), F(s));
}

// ---------------------------------------------------------------------------
// 3. Geometry of seismic beams (NTC 7.4.6.1.1).

// Thickness of a floor type, 0 for a number that names none.
double SpessoreTipoSolaio(const nubrel::TInputMovra& m, int tipo)
{
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    // Type numbers are 1-based: with three types, 0 and 4 both give thickness 0, which is neutral
    // for the callers that take a maximum.
    if (tipo < 1 || tipo > static_cast<int>(tipi.size()))
        return 0.0;
    return m.DatiGenModello.getSpessoreSolaio(tipo);
}

// The thickest floor the beam carries: the two floor types of its floor
// load and the floor panels on both its sides.
double SpessoreSolaiSuTrave(const nubrel::TInputMovra& m, const nubrel::TTrave& t, int s)
{
    // Starting from 0 lets a missing load or panel simply add nothing. With load types of 20 and
    // 24 and a panel of 30 on one side, the result is 30.
    double sp = 0;
    // The load number is checked against the storey's own count before the lookup, so a beam
    // without a load skips this part.
    if (t.Carico >= 1 && t.Carico <= m.Carichi.numElementi(s)) {
        const auto k = m.Carichi.getCarico(t.Carico, s);
        sp = std::max({sp, SpessoreTipoSolaio(m, k.TipoSolaio1), SpessoreTipoSolaio(m, k.TipoSolaio2)});
    }
    for (int lato = 0; lato <= 1; ++lato) {
        const int p = m.SolaiMaglie.getNumMagliaFF(t.Filo1, t.Filo2, s, lato);
        // A number that is not positive means no panel on that side, so getMaglia is not called
        // for it.
        if (p > 0)
            sp = std::max(sp, SpessoreTipoSolaio(m, m.SolaiMaglie.getMaglia(p, s).TipoSolaio));
    }
    return sp;
}

// True when the flat-beam rule fails: the beam's sides pass the end column
// (the one that is narrower across the beam) by more than h/2.
bool TraveLargaNonValida(const nubrel::TInputMovra& m, const nubrel::TAstaMovra& a, double b, double h)
{
    const auto n1 = m.GestioneNodi.getNodo(a.Piano1, a.Filo1);
    const auto n2 = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
    const double direzione = std::atan2(n2.Y - n1.Y, n2.X - n1.X) * 180.0 / std::numbers::pi;
    // The angle is in degrees and is not brought back to 0..360. A beam along +X has direction 0
    // and gives 450, one along +Y has 90 and gives 360; the full range is 270 to 630.
    const double angolo = 360.0 - direzione + 90.0;
    // Two side values for each end: s[0] and s[1] belong to the first node, s[2] and s[3] to the
    // second.
    float s[4] = {0, 0, 0, 0};
    const float l1 = SbordiTravePilastro(m, a.Filo1, a.Piano1, b, angolo, n1.X, n1.Y, s[0], s[1]);
    const float l2 = SbordiTravePilastro(m, a.Filo2, a.Piano2, b, angolo, n2.X, n2.Y, s[2], s[3]);
    const float l = std::min(l1, l2);
    // With no usable width from the two ends the rule cannot be judged, and false here means that
    // no error is raised.
    if (l <= 0 || l >= SingoloMassimo)
        return false;
    bool sborda = false;
    // One side out of the four is enough. Values at or above SingoloMassimo are left out, so they
    // cannot count as an overhang. For h = 24 the limit is 12.
    for (float d : s)
        sborda = sborda || (d < SingoloMassimo && confrS(d, h / 2, 2) > 0);
    // The column test can only withdraw the finding: an overhang counts only if
    // PilastriNonGenerici also agrees for the two ends.
    return sborda && PilastriNonGenerici(m, a.Filo1, a.Piano1, a.Filo2, a.Piano2);
}

void GeometriaTraviSismiche(TContestoValidazione& c)
{
    const auto& m = c.m;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const vantor::TNormativa norm = d.Codici.Normativa;
    // The rules apply only to a seismic calculation that is not an assessment, under one of these
    // two codes, and with the beam rules switched on in the model.
    if (c.o.pga != 0 || !c.o.sismico || (norm != vantor::TNormativa::DM2008 && norm != vantor::TNormativa::DM2018) || d.Regole.RegoleTraviSismiche == 0)
        return;
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int t = 1; t <= m.Travi.numElementi(s); ++t) {
            const nubrel::TTrave trave = m.Travi.getTrave(t, s);
            // Every piece of a beam that the editor split, each with its own
            // section, over the span of the whole beam.
            const std::vector<int> pezzi = m.AsteDellaTrave(s, t);
            // The span adds up all pieces, even those the next loop skips as not modelled, since
            // slenderness belongs to the whole beam. Pieces of 300 and 200 give 500; with h = 40
            // the ratio is 12.5.
            double luce = 0;
            for (int n : pezzi) {
                const auto a = m.GestioneAste.getAsta1(s, n);
                const auto n1 = m.GestioneNodi.getNodo(a.Piano1, a.Filo1);
                const auto n2 = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
                luce += std::sqrt(std::pow(n2.X - n1.X, 2) + std::pow(n2.Y - n1.Y, 2) + std::pow(n2.Z - n1.Z, 2));
            }
            for (int n : pezzi) {
                if (m.GestioneAste.eNonModellata(s, n))
                    continue;
                const auto a = m.GestioneAste.getAsta1(s, n);
                const vantor2::TSezione* sez = Sezione(m, a.Sezione);
                // Skips members whose section cannot be found and those whose material type is not
                // 0; the null test has to come first.
                if (sez == nullptr || sez->TipoMateriale != 0)
                    continue;
                const TFormaTipologia f = FormaTipologia(sez->Forma);
                if (f != TFormaTipologia::aCroce && f != TFormaTipologia::Fondazione && f != TFormaTipologia::DoppioT &&
                    f != TFormaTipologia::Rettangolare && f != TFormaTipologia::aT)
                    continue;
                double b = 0, h = 0;
                getInfoTrave(m, s, n, b, h);
                // Only a starting value: trovato decides whether anything is reported, so this
                // code never reaches the list from here.
                TTipoErrore errore = TE_Riservato;
                bool trovato = false;
                // The tests form a chain, so a piece gets at most one error and the narrowest case
                // wins: b = 18 stops here whatever h is. With b = 20 and h = 90 the ratio is 0.22
                // and the second branch takes it. The h > 0 conditions guard the divisions.
                if (b < 20) {
                    errore = TE_TraveTroppoStretta;
                    trovato = true;
                } else if (f != TFormaTipologia::Fondazione && h > 0 && b / h < 0.25) {
                    errore = TE_LargTraveInfLargPil;
                    trovato = true;
                } else if (f == TFormaTipologia::Rettangolare && h > 0) {
                    // A rectangular beam counts as flat when a floor it carries is at least as
                    // thick as the beam is deep, or when span over depth passes the configured
                    // limit. Only then is the costlier column comparison made.
                    const bool piatta = SpessoreSolaiSuTrave(m, trave, s) >= h || luce / h > d.Regole.LimiteLuceAltezzaTravi;
                    if (piatta && TraveLargaNonValida(m, a, b, h)) {
                        errore = TE_LargTraveInfLargPil;
                        trovato = true;
                    }
                }
                if (trovato)
                    AggiungiErrore(errore, c.errori, c.vista, F(trave.Filo1), F(trave.Filo2), F(s), 1,
                                   m.GestioneAste.getIdGlobale(s, n));
            }
        }
}

// ---------------------------------------------------------------------------
// 4. Friction-pendulum isolators work as one system on one level.

void IsolatoriAttritoPendolo(TContestoValidazione& c)
{
    const auto& m = c.m;
    // Gives null for members that are not columns, so both scans below can treat "not a column"
    // and "no section" alike.
    auto sezioneColonna = [&](int s, int n) -> const vantor2::TSezione* {
        const auto a = m.GestioneAste.getAsta1(s, n);
        return EPilastro(a.TipoAsta) ? Sezione(m, a.Sezione) : nullptr;
    };
    const vantor2::TSezione* riferimento = nullptr;
    int pianoFP = -1;
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const vantor2::TSezione* z = sezioneColonna(s, n);
            if (z != nullptr && FormaTipologia(z->Forma) == TFormaTipologia::Pendolo) {
                riferimento = z;
                pianoFP = s;
                // Leaves only the loop over members. A later storey with a pendulum replaces the
                // reference, so with pendulums on storeys 1 and 3 the reference is the first one
                // on storey 3.
                break;
            }
        }
    if (riferimento == nullptr)
        return;
    for (int s = 0; s <= c.NumPiani(); ++s) {
        // Reset for each storey, so a storey adds at most one message of each kind however many
        // isolators disagree.
        bool diversi = false, altroPiano = false;
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const vantor2::TSezione* z = sezioneColonna(s, n);
            if (z == nullptr)
                continue;
            const bool pendolo = FormaTipologia(z->Forma) == TFormaTipologia::Pendolo;
            // Isolators of kind 2 do not count as a clash; any other kind next to pendulums does,
            // even on the same storey.
            const bool isolatore = FormaTipologia(z->Forma) == TFormaTipologia::Isolatore && TipoIsolatore(*z) != 2;
            // The shape is tested before the parameter is read, because E[1] has this meaning only
            // for a pendulum section. The values are compared with the reference through confrS,
            // not bit by bit.
            diversi = diversi || isolatore ||
                      (pendolo && confrS(ParametroIsolatoreFP(*z), ParametroIsolatoreFP(*riferimento), 2) != 0);
            // The one-level test is off when the reference sits on storey 0. Otherwise any
            // pendulum or clashing isolator on another storey sets it.
            altroPiano = altroPiano || (pianoFP != 0 && s != pianoFP && (isolatore || pendolo));
        }
        if (diversi)
            AggiungiErrore(TE_IsoFPDiversi, c.errori);
        if (altroPiano)
            AggiungiErrore(TE_IsoFPSuPiuPiani, c.errori);
    }
}

// ---------------------------------------------------------------------------
// 5. Slab types.

// The parts of a floor load that can carry a floor of their own: 2 right
// balcony, 3 left balcony, 4 right floor panel, 5 left floor panel. True
// when the part exists; `tipo` its floor type.
bool ParteCarico(const nubrel::TCarico& k, int parte, int& tipo)
{
    // The type is written even when the part does not exist, so callers must look at the returned
    // flag before judging the type.
    switch (parte) {
    case 2: tipo = k.LatoDx.TipoSolaio; return k.LatoDx.Sporto1 > 0 || k.LatoDx.Sporto2 > 0;
    case 3: tipo = k.LatoSx.TipoSolaio; return k.LatoSx.Sporto1 > 0 || k.LatoSx.Sporto2 > 0;
    case 4: tipo = k.TipoSolaio1; return k.LuceDx > 0;
    case 5: tipo = k.TipoSolaio2; return k.LuceSx > 0;
    default: tipo = 0; return false;
    }
}

// True means that something is missing, the opposite sense of the other bool steps. It never stops
// at the first finding, so the list names all panels and load parts concerned.
bool TipiSolaio(TContestoValidazione& c)
{
    const auto& m = c.m;
    const int numTipi = static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio.size());
    auto assegnato = [&](int t) { return t >= 1 && t <= numTipi; };
    bool trovato = false;
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= m.SolaiMaglie.numElementi(s); ++n)
            if (!assegnato(m.SolaiMaglie.getMaglia(n, s).TipoSolaio)) {
                AggiungiErrore(TE_TipSolMagliaNonAssegnata, c.errori, nullptr, F(n), F(s));
                trovato = true;
            }
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= m.Carichi.numElementi(s); ++n) {
            const auto k = m.Carichi.getCarico(n, s);
            for (int parte = 2; parte <= 5; ++parte) {
                int tipo = 0;
                // A part that does not exist may have no type. A right balcony with Sporto1 = 120
                // and type 0 is reported with part number 2; with both overhangs at 0 it is
                // ignored.
                if (ParteCarico(k, parte, tipo) && !assegnato(tipo)) {
                    AggiungiErrore(TE_TipSolPannelloNonAssegnata, c.errori, nullptr, F(n), F(s), F(parte));
                    trovato = true;
                }
            }
        }
    return trovato;
}

// ---------------------------------------------------------------------------
// 7. End offsets of members.

void OffsetEstremi(TContestoValidazione& c)
{
    const auto& a = c.m.GestioneAste;
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= a.numElementi(s); ++n) {
            const int g = a.getIdGlobale(s, n);
            // The two ends are checked and reported separately: the last number of the message is
            // 0 for the first end and 1 for the second.
            if (!nubrel::TGestioneAste::verificaDeltaZEstremo(a.getDeltaZIn(s, n), 2))
                AggiungiErrore(TE_DeltaZ, c.errori, nullptr, F(g), 0);
            if (!nubrel::TGestioneAste::verificaDeltaZEstremo(a.getDeltaZFin(s, n), 2))
                AggiungiErrore(TE_DeltaZ, c.errori, nullptr, F(g), 1);
        }
}

// ---------------------------------------------------------------------------
// 8. What a seismic assessment cannot take.

bool RestrizioniPGA(TContestoValidazione& c)
{
    // Outside an assessment there is nothing to restrict, so the step passes.
    if (c.o.pga == 0)
        return true;
    const auto& m = c.m;
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const vantor2::TSezione* sez = Sezione(m, m.GestioneAste.getAsta1(s, n).Sezione);
            // The first member that breaks a rule ends the whole scan, so the list gets one
            // message for the model and not one per member.
            if (sez != nullptr && FormaTipologia(sez->Forma) == TFormaTipologia::Pendolo) {
                AggiungiErrore(TE_PGAIsolatori, c.errori);
                return false;
            }
            if (m.GestioneAste.eSer(s, n) || m.GestioneAste.ePREM(s, n) || m.GestioneAste.eTBS(s, n)) {
                AggiungiErrore(TE_PGAElementiSER_PREM, c.errori);
                return false;
            }
        }
    if (c.o.nonLineare) {
        // Collecting section numbers first means that a section shared by hundreds of members is
        // looked up once. Only sections in use matter; an isolator section that no member refers
        // to does not block the run.
        std::set<int> usate;
        for (int s = 0; s <= c.NumPiani(); ++s)
            for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n)
                usate.insert(m.GestioneAste.getAsta1(s, n).Sezione);
        for (int t : usate) {
            const vantor2::TSezione* sez = Sezione(m, t);
            if (sez != nullptr && FormaTipologia(sez->Forma) == TFormaTipologia::Isolatore) {
                AggiungiErrore(TE_PGAnlSezNonValide, c.errori);
                return false;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// 9. Members, walls and rafts that need a rebar input and have none.

void ArmatureMancanti(TContestoValidazione& c)
{
    const auto& m = c.m;
    const auto& pc = m.DatiGenModello.StrutturaDatiGenerali.Opzioni.PuntoControllo;
    // Runs for any assessment, and for a nonlinear analysis only when the control point is
    // automatic.
    if (!((c.o.nonLineare && pc.Tipo == nubrel::TTipoPuntoControllo::Automatico) || c.o.pga != 0))
        return;
    // When an assessment is also nonlinear, the nonlinear code wins.
    const TTipoErrore cod = c.o.nonLineare ? TE_NLElemNonArmato : TE_PGAElemNonArmato;
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n)
            if (!m.GestioneAste.presenzaFerri(s, n) && m.GestioneAste.ferriOk(s, n, m.EditorTipologie) &&
                !m.GestioneAste.eNonModellata(s, n) && !m.ePilHZero(s, n))
                AggiungiErrore(cod, c.errori, nullptr, 1, F(m.GestioneAste.getIdGlobale(s, n)));
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n)
            if (!m.Muri.presenzaFerri(n, s) && m.Muri.ferriOk(n, s))
                AggiungiErrore(cod, c.errori, nullptr, 2, F(m.Muri.getIdGlobale(s, n)));
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= m.SolaiPlatee.numElementi(s); ++n) {
            const auto p = m.SolaiPlatee.getMaglia(n, s);
            // A raft is reported only when its material type is 0 and it has no positive rebar id.
            if (p.IdFerri <= 0 && p.TipoMateriale == 0)
                AggiungiErrore(cod, c.errori, nullptr, 3, F(m.SolaiPlatee.getIdGlobale(s, n)));
        }
}

// ---------------------------------------------------------------------------
// 10. Floors that pass part of their load to nothing.

void SolaiConPerditaCarico(TContestoValidazione& c)
{
    const auto& m = c.m;
    for (int s = 0; s <= c.NumPiani(); ++s) {
        // Tells getListaSolaiConPerditaCarico whether the edge between two grid lines is supported
        // on this storey. It captures s by reference, so it must not be kept beyond this pass of
        // the loop.
        auto appoggio = [&](int f1, int f2) {
            // A wall on the edge settles the question without scanning the members.
            if (m.Muri.getNumMuroFF(f1, f2, s) > 0)
                return true;
            for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
                const auto a = m.GestioneAste.getAsta1(s, n);
                // Both ends must lie on this storey, so a member that climbs to another level is
                // no support. Direction does not matter: edge 3-7 is matched by a member 3-7 or
                // 7-3.
                if (nubrel::AstaOrizzontale(a.TipoAsta) && a.Piano1 == s && a.Piano2 == s &&
                    ((a.Filo1 == f1 && a.Filo2 == f2) || (a.Filo1 == f2 && a.Filo2 == f1)))
                    return true;
            }
            return false;
        };
        for (int n : m.SolaiMaglie.getListaSolaiConPerditaCarico(s, appoggio))
            AggiungiErrore(TE_SolaioConPerditaCarico, c.errori, nullptr, F(n), F(s));
    }
}

// ---------------------------------------------------------------------------
// 11. Lattice girders: their supports must follow the levels of their ends.

void QuoteTravature(TContestoValidazione& c)
{
    const auto& m = c.m;
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            if (!m.GestioneAste.eTravatura(s, n))
                continue;
            float h1 = 0, h2 = 0;
            const bool attacchi = m.GestioneAste.getQuoteAttacchiTravatura(s, n, h1, h2);
            const auto a = m.GestioneAste.getAsta1(s, n);
            const double dz = m.GestioneNodi.getNodo(a.Piano2, a.Filo2).Z - m.GestioneNodi.getNodo(a.Piano1, a.Filo1).Z;
            // The support heights are divided by 10 before they are compared with the level
            // difference of the nodes: h2 - h1 = 500 matches dz = 50. The difference is signed, so
            // a girder falling the wrong way fails too. A girder whose heights cannot be obtained
            // gets the same error.
            if (!attacchi || confrS((h2 - h1) / 10.0, dz, 1) != 0)
                AggiungiErrore(TE_TrRetPosZ, c.errori, nullptr, F(m.GestioneAste.getIdGlobale(s, n)));
        }
}

// 12. The flat-bar rule concerns lattice-reinforced members (eSer), which
// this model does not hold: it has nothing to check.

// ---------------------------------------------------------------------------
// 13, 14. Strengthening compatibility and the supports of tie beams.

// The code of TE_IncompatibilitaConsolidamenti for a member, 0 when fine.
int CodiceConsolidamento(const TContestoValidazione& c, int s, int n, const nubrel::TAstaMovra& a,
                         const vantor2::TSezione& sez)
{
    const auto& m = c.m;
    // The model mode picks the test and the first reason found wins. Mode 0 accepts strengthening
    // only in the first pendulum step, an assessment or a nonlinear analysis; mode 1 asks for
    // reinforcement; any other mode goes straight to the FRP test at the end.
    if (m.ModoModello == 0) {
        if (!c.o.primoPassoFP && c.o.pga == 0 && !c.o.nonLineare)
            return 1;
    } else if (m.ModoModello == 1) {
        const bool armata = a.IdFerri != 0 || m.GestioneAste.presenzaFerri(s, n);
        // Code 2 needs all three conditions: no reinforcement, a section not marked as
        // unreinforced foundation, and a material type other than 4. A bare member of type 4
        // therefore moves on to the FRP test.
        if (!armata && !m.EditorTipologie.getFondNonArmata(a.Sezione) && sez.TipoMateriale != 4)
            return 2;
    }
    return a.IdFrp > 0 ? 3 : 0;
}

// Reports the ends of one tie beam that lack a support. It only ever sets trovato and never clears
// it, so the caller can pass the same flag for all members.
void TraviCollegamento(TContestoValidazione& c, int s, int n, const nubrel::TAstaMovra& a, bool& trovato)
{
    const auto& m = c.m;
    // R: the member itself or the one it continues.
    nubrel::TPianoNum rif{s, n};
    // The continuation is a global member number. Outside 1..getNumElemsGlob it is ignored and the
    // member stands for itself.
    const bool continua = a.AstaContinuazione > 0 && a.AstaContinuazione <= m.GestioneAste.getNumElemsGlob();
    if (continua)
        rif = m.GestioneAste.getPianoNum(a.AstaContinuazione);
    const nubrel::TAstaMovra r = m.GestioneAste.getAsta1(rif.Piano, rif.Num);
    const int gruppo = m.GestioneAste.getGruppoMuri(rif.Piano, rif.Num);
    bool estremi[2] = {false, false};
    // Decides which ends need a support. Without a wall group both do, unless the member itself is
    // not modelled. Within a group, a continuing member is exempt, a member that is not a Trave
    // has both ends checked, and a Trave only those ends where the group is absent from the grid
    // line.
    if (gruppo <= 0) {
        estremi[0] = estremi[1] = a.NonModellata == 0;
    } else if (!continua) {
        if (r.TipoAsta != nubrel::TTipoAsta::Trave) {
            estremi[0] = estremi[1] = true;
        } else {
            estremi[0] = !m.GestioneAste.VerificaPresenzaGruppoFilo(gruppo, r.Piano1, r.Filo1);
            estremi[1] = !m.GestioneAste.VerificaPresenzaGruppoFilo(gruppo, r.Piano2, r.Filo2);
        }
    }
    const nubrel::TPianoNum nodi[2] = {{r.Piano1, r.Filo1}, {r.Piano2, r.Filo2}};
    for (int e = 0; e < 2; ++e) {
        if (!estremi[e])
            continue;
        const auto p = m.GestioneNodi.esisteValore(nodi[e].Piano, nodi[e].Num);
        // Either entry is enough for the end to pass; the error needs both to be clear.
        if (!p[4] && !p[7]) {
            // The message names the member being checked, although the nodes come from the one it
            // continues. Ends are numbered 1 and 2 here, not 0 and 1 as in OffsetEstremi.
            AggiungiErrore(TE_AssenzaPlintiSuTraviColl, c.errori, nullptr, F(m.GestioneAste.getIdGlobale(s, n)), F(e + 1));
            trovato = true;
        }
    }
}

// Fails in two ways: a strengthening conflict returns at once and leaves the remaining members
// unchecked, while missing tie beam supports are all gathered and turn the result false only at
// the end.
bool ConsolidamentiTraviCollegamento(TContestoValidazione& c)
{
    const auto& m = c.m;
    bool tiranti = false;
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const auto a = m.GestioneAste.getAsta1(s, n);
            const vantor2::TSezione* sez = Sezione(m, a.Sezione);
            // Each strengthening kind the section carries gives the same
            // verdict, so the first decides.
            if (sez != nullptr && sez->NumConsolidamenti > 0) {
                const int codice = CodiceConsolidamento(c, s, n, a, *sez);
                if (codice != 0) {
                    AggiungiErrore(TE_IncompatibilitaConsolidamenti, c.errori, nullptr, F(n), F(s), F(codice));
                    return false;
                }
            }
            if (a.SottoTipo == nubrel::TTipoElementoAsta::CordoloPlinti)
                TraviCollegamento(c, s, n, a, tiranti);
        }
    return !tiranti;
}

// ---------------------------------------------------------------------------
// 15. Timber materials graded by tables the code no longer accepts.

void MaterialiLegno(TContestoValidazione& c)
{
    const auto& mat = c.m.EditorMateriali;
    // Goes over the material slots, not the members, so a matching timber material is reported
    // even if nothing uses it. The finding does not stop the run.
    for (int i = 1; i <= vantor2::NumMaterialiPerTipo; ++i) {
        const auto& k = mat.ClassificazioneLegno(i);
        if (k.Tipo == 2 && (k.SottoTipo == 1 || k.SottoTipo == 2) && k.DaTabella == 1)
            AggiungiErrore(TE_MaterialeLegnoNonValido, c.errori, nullptr, F(i));
    }
}

// ---------------------------------------------------------------------------
// 16. The pushover control floor must hold a node in use.

bool PuntoDiControllo(TContestoValidazione& c)
{
    const auto& m = c.m;
    const auto& pc = m.DatiGenModello.StrutturaDatiGenerali.Opzioni.PuntoControllo;
    // Only these two kinds of control point depend on a floor; for the others the step passes
    // without looking at Piano.
    if (pc.Tipo != nubrel::TTipoPuntoControllo::BaricentroPiano && pc.Tipo != nubrel::TTipoPuntoControllo::NodiPiano)
        return true;
    const int p = pc.Piano;
    bool trovato = false;
    // A node is in use when a member, a wall or a floor panel reaches it:
    // members by their ends, walls of the storey and of the one above by
    // their top and base, panels by their vertices.
    for (int s = 0; s <= nubrel::MaxPiani && !trovato; ++s)
        for (int n = 1; n <= m.GestioneAste.numElementi(s) && !trovato; ++n) {
            const auto a = m.GestioneAste.getAsta1(s, n);
            trovato = a.Piano1 == p || a.Piano2 == p;
        }
    // The floor number comes from the options, so it is range-checked before it is used as a
    // storey index.
    if (p >= 0 && p <= nubrel::MaxPiani) {
        trovato = trovato || m.Muri.numElementi(p) > 0 || m.SolaiMaglie.numElementi(p) > 0;
        // The extra bound keeps p + 1 from passing MaxPiani. With control floor 4, walls stored on
        // storey 5 count because their base stands on floor 4.
        trovato = trovato || (p < nubrel::MaxPiani && m.Muri.numElementi(p + 1) > 0);
    }
    if (!trovato)
        AggiungiErrore(TE_PuntoDiControlloNonValido, c.errori);
    return trovato;
}

// ---------------------------------------------------------------------------
// 17. Buckling, behaviour factor and wall groups.

void VerificheFinali(TContestoValidazione& c)
{
    if (c.o.pga != 0)
        return;
    const auto& m = c.m;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    if (d.Opzioni.EseguiBuckling != 0) {
        // Buckling needs at least one member that is neither foundation nor isolator; the search
        // stops at the first one.
        bool elevazione = false;
        for (int s = 0; s <= c.NumPiani() && !elevazione; ++s)
            for (int n = 1; n <= m.GestioneAste.numElementi(s) && !elevazione; ++n) {
                const int t = m.GestioneAste.getAsta1(s, n).Sezione;
                // The section number is checked before the lookup. A member whose number lies
                // outside the list counts as not being foundation.
                const bool fondazione = t >= 1 && t <= m.EditorTipologie.numTipologie() && m.EditorTipologie.eFondazione(t);
                elevazione = !fondazione && !m.GestioneAste.eIsolatore(s, n, m.EditorTipologie);
            }
        if (!elevazione)
            AggiungiErrore(TE_BucklingConPareti, c.errori);
    }
    if (!VerificaFattoreStrutturaPareti(m, c.o.secondoSlot, c.o.assessmentOffFlag))
        AggiungiErrore(TE_ParetiSismicheWarnQ, c.errori);
    std::set<int> visti;
    for (int s = 0; s <= c.NumPiani(); ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const auto w = m.Muri.getMuro(n, s);
            // Infill walls, walls left out of the checks and zero-height
            // walls do not make a wall system.
            if (w.CodiceGruppo <= 0 || w.Tamponamento != 0 || w.Escludi != 0 || m.Muri.eMuroHZero(n, s))
                continue;
            // Each group is checked once, at the lowest storey where it has a wall that counts:
            // group 5 on storeys 1 to 4 is examined with s = 1. Inserting after the filter
            // matters, as otherwise an infill wall lower down would claim the group for its own
            // storey.
            if (!visti.insert(w.CodiceGruppo).second)
                continue;
            const uint8_t codice = VerificaGruppoPareti(m, w.CodiceGruppo, s);
            if (codice != 0)
                AggiungiErrore(TE_ParetiNonSismicheWarn, c.errori, nullptr, F(w.CodiceGruppo), F(s), F(codice));
        }
}

// True lets the preparation continue. The order matters: the cleanup precedes all reading steps,
// and a step that returns false hides the messages of those after it.
bool Validazione(TContestoValidazione& c)
{
    PuliziaMuriVolte(c);                      // 1, 2
    GeometriaTraviSismiche(c);                // 3
    IsolatoriAttritoPendolo(c);               // 4
    const bool tipiMancanti = TipiSolaio(c);  // 5
    // Runs before the floor type result is tested, so missing types and footing errors appear
    // together in one pass.
    const bool plintiOk = ControllaPlinti(c.m, c.errori);
    if (tipiMancanti || !plintiOk)            // 6
        return false;
    OffsetEstremi(c);                         // 7
    if (!RestrizioniPGA(c))                   // 8
        return false;
    ArmatureMancanti(c);                      // 9
    SolaiConPerditaCarico(c);                 // 10
    QuoteTravature(c);                        // 11
    if (!ConsolidamentiTraviCollegamento(c))  // 13, 14
        return false;
    MaterialiLegno(c);                        // 15
    if (!PuntoDiControllo(c))                 // 16
        return false;
    VerificheFinali(c);                       // 17
    return true;
}

} // namespace
} // namespace validazione

bool CalcoloSismico(bool forzato, bool forzatoStatico, const nubrel::TInputMovra& m)
{
    // Either flag makes the calculation seismic without consulting the zone; otherwise any zone
    // other than 0 does.
    return forzato || forzatoStatico || m.DatiGenModello.zonaSismicaPerCalcolo() != 0;
}

uint8_t TipoCalcoloPGA(bool forzato, const nubrel::TInputMovra& m)
{
    // 0 is the value that the checks above read as "not an assessment", so forcing switches all
    // assessment rules off.
    return forzato ? 0 : TipoInterventoCalcolo(false, m);
}

TOpzioniValidazione OpzioniValidazione(bool primoPassoIsolatoriFP, const nubrel::TInputMovra& m)
{
    TOpzioniValidazione o;
    // The first pendulum step feeds three options at once: its own flag, pga forced to 0 and
    // sismico forced to true. The seismic beam check therefore stays possible and the assessment
    // restrictions do not apply.
    o.primoPassoFP = primoPassoIsolatoriFP;
    o.pga = TipoCalcoloPGA(primoPassoIsolatoriFP, m);
    o.sismico = CalcoloSismico(primoPassoIsolatoriFP, false, m);
    o.nonLineare = m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2;
    return o;
}

bool ValidaModelloPreparazione(nubrel::TInputMovra& m, const TOpzioniValidazione& o, TFrameVis3D* vista,
                               TVetPreparaDatiCalcoloErrori& errori)
{
    // The context holds references to the caller's model, list and options, so it is built for
    // this call only and copies nothing of them. New messages land directly in the caller's list.
    validazione::TContestoValidazione c{m, errori, vista, o};
    return validazione::Validazione(c);
}

} // namespace femprep
