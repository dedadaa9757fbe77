/*
 * Puts simple hand estimates beside the solver's results, so that the report can show how close
 * the two are for one beam and one column. The entry point takes either the members named in the
 * preferences or, in automatic mode, tries the eligible members of a storey and keeps the one
 * whose moments agree best. A beam is treated as fixed at both ends under its tributary loads; a
 * column gathers the beam loads of its own storey and those above, plus a static seismic force.
 * Solver values are read at the free ends of the finite-element chain that makes up the member.
 * Results go into the summary record, where `Eseguita` tells whether a comparison was completed,
 * and the building's two periods are added from the floor stiffnesses and masses.
 */
#include "app/results/UValidazioneCalcolo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "report/results/URelazione_Calcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

namespace app {

using report::DifferenzaRelativaValidazione;
using report::TDatiCarValid;
using report::TdatiValid_Pilastro;
using report::TdatiValid_Trave;

namespace {

// Solver results: forces in daN, moments in daN·cm; station values
// x y z N Mt Mxz Txz Mxy Txy.
constexpr std::size_t kMxzVal = 5, kTxzVal = 6, kMxyVal = 7, kTxyVal = 8;

// One end of the chain of finite-element members that make a model member.
struct TEstremoVal {
    // Index into `sef.Aste`, which is used from 1; entry 0 is never read here.
    int asta = 0;
    // Row of the member's diagram: 0 at its node I, `Suddivisioni` at its node J.
    int stazione = 0;
    // Elevation of the end node, which the column calculation uses to tell the foot from the head.
    double z = 0;
};

// The finite-element members of model members `globs` and the two ends of
// their chain (a station shared by two of them is inside the chain).
std::vector<TEstremoVal> EstremiCatenaVal(const corlin::TSefInput& sef, const std::vector<int>& globs)
{
    // `nodo` points into `sef.Nodi`, so these points live no longer than the solver input and stay
    // inside this function.
    struct TPunto {
        int asta, stazione;
        const corlin::TSefNodo* nodo;
    };
    std::vector<TPunto> punti;
    // The second bound keeps the index inside the vector even if `NumAste` says more than it
    // holds.
    for (int e = 1; e <= sef.NumAste && e < static_cast<int>(sef.Aste.size()); ++e) {
        const auto& a = sef.Aste[static_cast<std::size_t>(e)];
        if (std::find(globs.begin(), globs.end(), a.AstaModello) == globs.end())
            continue;
        // Both ends of every matching finite element go in, so a member cut in three yields six
        // points.
        punti.push_back({e, 0, &sef.Nodi.at(static_cast<std::size_t>(a.NodoI))});
        punti.push_back({e, static_cast<int>(a.Suddivisioni), &sef.Nodi.at(static_cast<std::size_t>(a.NodoJ))});
    }
    std::vector<TEstremoVal> r;
    for (const auto& p : punti) {
        // Ends are matched by position, within 1e-3 on each coordinate, not by node number. The
        // test on `asta` stops an element from matching itself. With three elements in a row, the
        // four inner points pair up and two free ends remain; a gap in the chain leaves four,
        // which callers reject by asking for exactly two.
        const bool condiviso = std::any_of(punti.begin(), punti.end(), [&](const TPunto& q) {
            return q.asta != p.asta && std::fabs(q.nodo->X - p.nodo->X) < 1e-3 &&
                   std::fabs(q.nodo->Y - p.nodo->Y) < 1e-3 && std::fabs(q.nodo->Z - p.nodo->Z) < 1e-3;
        });
        if (!condiviso)
            r.push_back({p.asta, p.stazione, p.nodo->Z});
    }
    return r;
}

// Position of the last condition of each solver kind (1 G1, 14 G2, 2 Q, 4
// seismic x, 5 seismic y), 0 when the run has none.
int PosizioneAzioneVal(const corlin::TSefInput& sef, int tipo)
{
    // Positions start at 1, so 0 is free to mean that the kind is absent; ValoreStazioneVal turns
    // that 0 into a zero force.
    int r = 0;
    for (int a = 1; a <= sef.NumAzioni(); ++a)
        if (sef.Azioni[static_cast<std::size_t>(a)].Tipo == tipo)
            r = a;
    return r;
}

// Reads component `k` (one of the column constants above) at the end `e` for a single load
// condition. A missing condition counts as zero, so a run without G2, say, still gives valid
// totals.
double ValoreStazioneVal(corlin::TDatiCalcoloSEF& calcolo, const TEstremoVal& e, int azione, std::size_t k)
{
    if (azione <= 0)
        return 0.0;
    const corlin::TSollConciAsta d = calcolo.GetDiagAsta(e.asta, azione, corlin::TV_SLV, 0, nullptr, 1.0);
    return d[static_cast<std::size_t>(e.stazione)][k];
}

// The one of two values with the larger magnitude, with its sign.
double MassimoConSegnoVal(double a, double b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

// Turns a storey's member number, counted from 1, into the model-wide id that the finite elements
// carry in `AstaModello`. It returns 0 for a number out of range, and callers stop on that.
int GlobAstaVal(const nubrel::TInputMovra& m, int piano, int num)
{
    if (num < 1 || num > m.GestioneAste.numElementi(piano))
        return 0;
    return m.GestioneAste.getIdGlobale(piano, num);
}

// Hands out a reference into the model, to be used only while the model lives.
const nubrel::TDestUso& DestUsoVal(const nubrel::TInputMovra& m, int piano)
{
    return m.DatiGenModello.StrutturaDatiGenerali.DestinazioniUso[piano];
}

// Floor panel of one side of the beam: the floor type's loads per m² over
// half its span.
void LatoSolaioVal(const nubrel::TInputMovra& m, int tipo, float luce, TDatiCarValid& c)
{
    // Floor types are numbered from 1, hence the `tipo - 1` below. With no valid type or no
    // positive span `c` is left as it came; the negated comparison also turns away a NaN span.
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    if (tipo < 1 || tipo > static_cast<int>(tipi.size()) || !(luce > 0))
        return;
    const nubrel::TTipoSolaio& t = tipi[static_cast<std::size_t>(tipo - 1)];
    c.Presente = true;
    // 200 both halves the span and turns cm into m: 500 cm gives a strip of 2.5 m, so 300 daN/m²
    // becomes 750 daN per metre of beam.
    c.Lpan = luce / 200.0f;
    c.PProprio_Mq = t.Solaio.PesoProprio;
    c.CPerm_Mq = t.G2;
    c.CEsercizio_Mq = t.Q;
    c.ITram_Mq = 0;
    c.PProprio = c.PProprio_Mq * c.Lpan;
    c.CPerm = c.CPerm_Mq * c.Lpan;
    c.CEsercizio = c.CEsercizio_Mq * c.Lpan;
}

} // namespace

// Fills `r` for the beam between two fixed lines. `Eseguita` is set only at the very end, so after
// any early return the caller must go by that flag and not by the fields filled so far.
void CalcolaValidazioneTrave(int filoi, int filof, int piano, TdatiValid_Trave& r, corlin::TDatiCalcoloSEF& calcolo,
                             const nubrel::TInputMovra& m)
{
    r.Inizializza();
    r.Fi = filoi;
    r.Ff = filof;
    r.piano = piano;
    const int trave = m.Travi.getNumTraveFF(filoi, filof, piano);
    if (trave <= 0)
        return;
    const nubrel::TTrave t = m.Travi.getTrave(trave, piano);
    const corlin::TSefInput* sef = calcolo.GetPSefInput();
    if (!sef)
        return;
    // A beam the editor split is one beam over all its pieces: the span is
    // the whole line's, its ends the solver's at the two fixed lines, and
    // the heaviest piece's own loads stand for the beam. A piece excluded,
    // not in the solved model or missing (the chain then has more than two
    // ends) leaves no beam that the hand calculation stands for.
    auto linea = [](const nubrel::TCarDist& i, const nubrel::TCarDist& f) {
        // Global z points up, so the sign is turned to make downward loads positive: -400 and -600
        // at the two ends give 500.
        return static_cast<float>(-(i.QzGlob + f.QzGlob) / 2.0);
    };
    const std::vector<int> pezzi = m.AsteDellaTrave(piano, trave);
    if (pezzi.empty())
        return;
    std::vector<int> globs;
    double luce = 0;
    // The maxima start from the lowest float, not from zero, so that a piece whose net load is
    // upward (negative) still counts. The list is not empty here, so the start value is always
    // replaced.
    float peso = -std::numeric_limits<float>::max(), tamp = peso, ese = peso;
    for (int n : pezzi) {
        const int glob = GlobAstaVal(m, piano, n);
        if (glob <= 0)
            return;
        const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(piano, n);
        // One unusable piece rejects the whole beam, since the span and the chain of ends would no
        // longer describe the same member.
        if (a.Escludi != 0 || a.NonModellata != 0)
            return;
        globs.push_back(glob);
        const auto n1 = m.GestioneNodi.getNodo(a.Piano1, a.Filo1), n2 = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
        // The span adds up the straight node-to-node lengths of the pieces, in cm, so sloping
        // beams count their true length.
        luce += std::sqrt((n2.X - n1.X) * (n2.X - n1.X) + (n2.Y - n1.Y) * (n2.Y - n1.Y) + (n2.Z - n1.Z) * (n2.Z - n1.Z));
        // The three maxima are independent: the heaviest own weight, infill and live load may come
        // from different pieces. The permanent line load G joins the own weight because both take
        // the G1 factor.
        peso = std::max(peso, m.GestioneAste.getPesoProprio(piano, n) + linea(a.GIni, a.GFin));
        tamp = std::max(tamp, linea(a.G2Ini, a.G2Fin));
        ese = std::max(ese, linea(a.QIni, a.QFin));
    }
    const auto estremi = EstremiCatenaVal(*sef, globs);
    // Exactly two free ends prove an unbroken, unbranched chain; `momento` and `taglio` below rely
    // on entries 0 and 1.
    if (estremi.size() != 2)
        return;
    r.ltrave = static_cast<float>(luce);

    // Tributary loads: the floor panels on either side as the solver takes
    // them. The model's stairs and balconies load no beam of the solved
    // model, so they stay absent here too.
    const int nc = t.Carico >= 1 ? t.Carico : m.Carichi.getNumCaricoFF(filoi, filof, piano);
    // A load number set on the beam wins over the lookup by fixed lines; whichever is used must
    // exist on this storey.
    if (nc >= 1 && nc <= m.Carichi.numElementi(piano)) {
        const nubrel::TCarico c = m.Carichi.getCarico(nc, piano);
        // Only a load of type 5 brings floor panels to the beam; with other types both sides stay
        // without floor load.
        if (c.Tipo == 5) {
            LatoSolaioVal(m, c.TipoSolaio1, c.LuceDx, r.SolaioDx);
            LatoSolaioVal(m, c.TipoSolaio2, c.LuceSx, r.SolaioSx);
        }
    }
    // Line loads given on the member itself (downward, mean of its two
    // ends): a permanent one stands for the infill wall it carries, beside
    // the wall the model derives from its infill types.
    r.Tamponamento = static_cast<float>(femprep::getPesoMuroTamp(m, trave, piano)) + tamp;
    r.PesoTrave = peso;
    // `Presente` is raised only for a live load that is not zero; a negative, upward one is kept
    // too.
    if (const float q = ese; q != 0) {
        r.CarSuTrave.Presente = true;
        r.CarSuTrave.CEsercizio = q;
    }

    const TDatiCarValid* lati[6] = {&r.ScalaDx, &r.ScalaSx, &r.BalconeDx, &r.BalconeSx, &r.SolaioDx, &r.SolaioSx};
    // Sums in daN/m, one per partial factor: own weights in `g1`, infill and other permanent loads
    // in `g2`, live loads in `q`. A load put in the wrong sum would get the wrong factor.
    double g1 = r.PesoTrave, g2 = r.Tamponamento + r.CarSuTrave.CPerm + r.CarSuTrave.ITram,
           q = r.CarSuTrave.CEsercizio;
    for (const auto* l : lati) {
        g1 += l->PProprio;
        g2 += l->CPerm + l->ITram;
        q += l->CEsercizio;
    }
    r.G1 = static_cast<float>(g1);
    r.G2 = static_cast<float>(g2);
    r.Q = static_cast<float>(q);

    const auto gam = m.DatiGenModello.getCoeffParziali(0, 0);
    r.GamG1 = gam.G1ns;
    r.GamG2 = gam.G2ns;
    r.GamQ = gam.Qns;
    // From here the span is in metres, so that daN/m gives moments in daN·m and shears in daN.
    const double L = r.ltrave / 100.0;
    // Fixed-end beam under uniform load: end moment wL²/12, end shear wL/2. With a factored load
    // of 1000 daN/m on 6 m, both come to 3000.
    r.MG1 = static_cast<float>(r.GamG1 * g1 * L * L / 12.0);
    r.MG2 = static_cast<float>(r.GamG2 * g2 * L * L / 12.0);
    r.MQ = static_cast<float>(r.GamQ * q * L * L / 12.0);
    r.TG1 = static_cast<float>(r.GamG1 * g1 * L / 2.0);
    r.TG2 = static_cast<float>(r.GamG2 * g2 * L / 2.0);
    r.TQ = static_cast<float>(r.GamQ * q * L / 2.0);
    // The total factored load gives the same moment and shear as the three parts added up, apart
    // from rounding.
    const double qd = r.GamG1 * g1 + r.GamG2 * g2 + r.GamQ * q;
    r.MInc = static_cast<float>(qd * L * L / 12.0);
    r.TInc = static_cast<float>(qd * L / 2.0);

    // The gravity plane of the member: the bending component that the
    // permanent load makes larger at the ends.
    const int pG1 = PosizioneAzioneVal(*sef, 1), pG2 = PosizioneAzioneVal(*sef, 14), pQ = PosizioneAzioneVal(*sef, 2);
    // Moment and shear components form a pair and must change together: Mxz goes with Txz, Mxy
    // with Txy. Without a G1 condition both sums below are zero and the xz pair stays.
    std::size_t km = kMxzVal, kt = kTxzVal;
    {
        double sxz = 0, sxy = 0;
        for (const auto& e : estremi) {
            sxz += std::fabs(ValoreStazioneVal(calcolo, e, pG1, kMxzVal));
            sxy += std::fabs(ValoreStazioneVal(calcolo, e, pG1, kMxyVal));
        }
        if (sxy > sxz)
            km = kMxyVal, kt = kTxyVal;
    }
    // The end with the larger moment counts, sign kept, and 100 turns daN·cm into daN·m: -450000
    // and 300000 give -4500.
    auto momento = [&](int az) {
        return MassimoConSegnoVal(ValoreStazioneVal(calcolo, estremi[0], az, km),
                                  ValoreStazioneVal(calcolo, estremi[1], az, km)) /
               100.0;
    };
    // Shear is compared by size alone, because its sign usually flips between the two ends of a
    // beam under gravity load.
    auto taglio = [&](int az) {
        return std::max(std::fabs(ValoreStazioneVal(calcolo, estremi[0], az, kt)),
                        std::fabs(ValoreStazioneVal(calcolo, estremi[1], az, kt)));
    };
    r.MMovraG1 = static_cast<float>(momento(pG1));
    r.MMovraG2 = static_cast<float>(momento(pG2));
    r.MMovraQ = static_cast<float>(momento(pQ));
    r.TMovraG1 = static_cast<float>(taglio(pG1));
    r.TMovraG2 = static_cast<float>(taglio(pG2));
    r.TMovraQ = static_cast<float>(taglio(pQ));
    // The solver's conditions are unfactored, so they take the same partial factors as the hand
    // loads before the two totals are compared. Each condition's end is chosen on its own, so the
    // parts may come from different ends.
    r.MMovraTOT = r.GamG1 * r.MMovraG1 + r.GamG2 * r.MMovraG2 + r.GamQ * r.MMovraQ;
    r.TMovraTOT = r.GamG1 * r.TMovraG1 + r.GamG2 * r.TMovraG2 + r.GamQ * r.TMovraQ;
    r.DiffMom = DifferenzaRelativaValidazione(r.MMovraTOT, r.MInc);
    r.DiffTag = DifferenzaRelativaValidazione(r.TMovraTOT, r.TInc);
    r.Eseguita = true;
}

// Fills `r` for the column on one fixed line. Unlike the beam version, it initialises `r` only
// once the column has been accepted: an early return leaves `r` as the caller passed it, so
// callers that loop start from a fresh record.
void CalcolaValidazionePilastro(int filo, int piano, const nubrel::TInputMovra& m, TdatiValid_Pilastro& r,
                                corlin::TDatiCalcoloSEF& calcolo)
{
    const nubrel::TPilastro pil = m.Pilastri.getPilastro(filo, piano);
    // Heights are compared at two decimals: 0.004 rounds to zero and counts as no column.
    if (!(std::round(pil.Altezza * 100.0f) > 0))
        return;
    const int glob = GlobAstaVal(m, piano, pil.NumAsta);
    const corlin::TSefInput* sef = calcolo.GetPSefInput();
    if (glob <= 0 || !sef)
        return;
    const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(piano, pil.NumAsta);
    if (a.Escludi != 0 || a.NonModellata != 0)
        return;
    // The column is a single model member, but the solver may have cut it into several elements,
    // so its ends are searched for as for a beam.
    const auto estremi = EstremiCatenaVal(*sef, {glob});
    if (estremi.size() != 2)
        return;
    // The foot is picked by elevation, since the direction in which the member was drawn does not
    // tell which end is lower.
    const TEstremoVal piede = estremi[0].z <= estremi[1].z ? estremi[0] : estremi[1];

    r.Inizializza();
    r.Filo = filo;
    r.piano = piano;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    r.C1 = static_cast<float>(m.calcolaCoefC1());
    r.Hedif = static_cast<float>(femprep::getHEdificio(*sef));
    // Approximate period T1 = C1·H^0.75 with H in metres, hence the division by 100. A height of
    // 1000 cm with a C1 of 0.075 gives about 0.42 s.
    r.T1 = static_cast<float>(r.C1 * std::pow(r.Hedif / 100.0, 0.75));
    r.Sd = static_cast<float>(femprep::SatiGenerale(sef->Spettri[0], r.T1));
    r.FattQx = dg.Sito.qX;
    r.FattQy = dg.Sito.qY;

    // Entry 0 holds no storey.
    const int ultimo = m.numPianiUsati();
    // One slot per storey from this one to the top, plus the unused entry 0: storeys 2 to 4 need
    // four slots and use 1 to 3. A storey above the top leaves just entry 0, and the loops below
    // do not run.
    const std::size_t n = static_cast<std::size_t>(std::max(ultimo - piano + 1, 0)) + 1;
    r.VetTipiCarico.assign(n, TDatiCarValid{});
    r.MatIndAste.assign(n, {});
    for (auto* v : {&r.VetPesiG1, &r.VetPesiG2, &r.VetPesiQ, &r.VetForze, &r.psi2, &r.PesoPil})
        v->assign(n, 0.0f);
    for (int s = piano; s <= ultimo; ++s) {
        // Slot 1 is the column's own storey, and the slots rise with the building.
        const auto j = static_cast<std::size_t>(s - piano + 1);
        r.psi2[j] = DestUsoVal(m, s).Psi2;
        auto& c = r.VetTipiCarico[j];
        for (int k = 1; k <= m.Travi.numElementi(s); ++k) {
            const nubrel::TTrave t = m.Travi.getTrave(k, s);
            // Beams that end on this fixed line load the column, whichever of their two ends it
            // is.
            if (t.Filo1 != filo && t.Filo2 != filo)
                continue;
            r.MatIndAste[j].push_back(k);
            TdatiValid_Trave b;
            // The beam calculation is reused for its load breakdown and span; its comparison with
            // the solver plays no part here.
            CalcolaValidazioneTrave(t.Filo1, t.Filo2, s, b, calcolo, m);
            const TDatiCarValid* lati[6] = {&b.ScalaDx, &b.ScalaSx, &b.BalconeDx, &b.BalconeSx, &b.SolaioDx, &b.SolaioSx};
            double perm = b.Tamponamento + b.CarSuTrave.CPerm, proprio = b.PesoTrave,
                   ese = b.CarSuTrave.CEsercizio, tram = b.CarSuTrave.ITram, bal = 0;
            for (const auto* l : lati) {
                perm += l->CPerm;
                proprio += l->PProprio;
                ese += l->CEsercizio;
                tram += l->ITram;
                bal += l->PBalaustra;
            }
            // Half the span goes to this column, and 200 again halves and turns cm into m: a 600
            // cm beam gives 3 m, so 1000 daN/m adds 3000 daN.
            const double meta = b.ltrave / 200.0;
            c.Presente = true;
            c.CPerm += static_cast<float>(perm * meta);
            c.PProprio += static_cast<float>(proprio * meta);
            c.CEsercizio += static_cast<float>(ese * meta);
            c.ITram += static_cast<float>(tram * meta);
            c.PBalaustra += static_cast<float>(bal * meta);
        }
        r.VetPesiG1[j] = c.PProprio;
        r.VetPesiG2[j] = c.CPerm + c.ITram + c.PBalaustra;
        r.VetPesiQ[j] = c.CEsercizio;
        // Storey force = seismic weight times Sd/g, with the live load cut by psi2. G1 10000, G2
        // 4000, Q 5000 and psi2 0.3 make 15500 daN; with Sd/g at 0.2 the force is 3100 daN. The
        // weights must be set before this line.
        r.VetForze[j] = static_cast<float>((r.VetPesiG1[j] + r.VetPesiG2[j] + r.psi2[j] * r.VetPesiQ[j]) * r.Sd /
                                           corlin::agrav);
    }

    r.HCol = pil.Altezza;
    if (pil.Sezione > 0)
        r.AreaSez = static_cast<float>(vantor2::ParametriSezione(m.EditorTipologie.Tipologia(pil.Sezione))[0]);
    const auto gam = m.DatiGenModello.getCoeffParziali(0, 0);
    r.GamG1 = gam.G1ns;
    r.GamG2 = gam.G2ns;
    r.GamQ = gam.Qns;
    double np = 0, ft = 0;
    // The axial load takes the factored weights, the shear the storey forces, which already hold
    // their own reduced live load. Both add up all storeys from this one upwards.
    for (std::size_t j = 1; j < n; ++j) {
        np += r.GamG1 * r.VetPesiG1[j] + r.GamG2 * r.VetPesiG2[j] + r.GamQ * r.VetPesiQ[j];
        ft += r.VetForze[j];
    }
    // A storey where the line has no column keeps its `PesoPil` at the zero assigned above, so it
    // adds nothing to the axial load.
    for (int s = piano; s <= ultimo; ++s) {
        const nubrel::TPilastro p = m.Pilastri.getPilastro(filo, s);
        const auto j = static_cast<std::size_t>(s - piano + 1);
        // Own weight per metre times the height.
        if (p.Sezione > 0 && p.NumAsta >= 1 && p.NumAsta <= m.GestioneAste.numElementi(s))
            r.PesoPil[j] = m.GestioneAste.getPesoProprio(s, p.NumAsta) * p.Altezza / 100.0f;
        np += r.GamG1 * r.PesoPil[j];
    }
    r.NPiede = static_cast<float>(np);
    r.FTesta = static_cast<float>(ft);
    // Takes the zero-moment point at mid-height, so the foot moment is the shear times half the
    // height, with cm turned into m: 3000 daN on a 300 cm column gives 4500 daN·m.
    r.MPiede = static_cast<float>(ft * r.HCol / 200.0);

    const int pG1 = PosizioneAzioneVal(*sef, 1), pG2 = PosizioneAzioneVal(*sef, 14), pQ = PosizioneAzioneVal(*sef, 2);
    const int pX = PosizioneAzioneVal(*sef, 4), pY = PosizioneAzioneVal(*sef, 5);
    // Component 3 is N; its size alone is used, because the hand load is a positive compression.
    r.NMovraG1 = static_cast<float>(std::fabs(ValoreStazioneVal(calcolo, piede, pG1, 3)));
    r.NMovraG2 = static_cast<float>(std::fabs(ValoreStazioneVal(calcolo, piede, pG2, 3)));
    r.NMovraQ = static_cast<float>(std::fabs(ValoreStazioneVal(calcolo, piede, pQ, 3)));
    r.NMovraTOT = r.GamG1 * r.NMovraG1 + r.GamG2 * r.NMovraG2 + r.GamQ * r.NMovraQ;
    // Each bending component takes the stronger of the two seismic directions, since either may
    // govern it; 100 turns daN·cm into daN·m.
    r.MMovraX = static_cast<float>(MassimoConSegnoVal(ValoreStazioneVal(calcolo, piede, pX, kMxzVal),
                                                      ValoreStazioneVal(calcolo, piede, pY, kMxzVal)) /
                                   100.0);
    r.MMovraY = static_cast<float>(MassimoConSegnoVal(ValoreStazioneVal(calcolo, piede, pX, kMxyVal),
                                                      ValoreStazioneVal(calcolo, piede, pY, kMxyVal)) /
                                   100.0);
    // One moment stands for the column, the larger of the two planes, because the hand estimate
    // has no direction. On equal sizes `MMovraY` wins.
    r.MMovraTOT = static_cast<float>(MassimoConSegnoVal(r.MMovraY, r.MMovraX));
    r.DiffMom = DifferenzaRelativaValidazione(r.MMovraTOT, r.MPiede);
    r.DiffNorm = DifferenzaRelativaValidazione(r.NMovraTOT, r.NPiede);
    r.Eseguita = true;
}

// Lists the beams of a storey that the automatic choice may try. `travi` and `didascalie` are
// cleared first and then grow together, so the same index means the same beam in both.
bool ElencaTraviValidabili(int piano, const nubrel::TInputMovra& m, std::vector<int>& travi,
                           std::vector<std::string>& didascalie)
{
    travi.clear();
    didascalie.clear();
    if (piano <= 0)
        return false;
    for (int k = 1; k <= m.Travi.numElementi(piano); ++k) {
        const nubrel::TTrave t = m.Travi.getTrave(k, piano);
        // A beam with a wall on the same two fixed lines is left out.
        if (m.Muri.getNumMuroFF(t.Filo1, t.Filo2, piano) > 0)
            continue;
        const bool g = t.Sezione > 0 && t.Sezione <= m.EditorTipologie.numTipologie() &&
                       vantor2::FormaTipologia(m.EditorTipologie.Tipologia(t.Sezione).Forma) == vantor2::TFormaTipologia::Generica;
        // Counts how often the panels' corners fall on the beam's two fixed lines, doubled for a
        // generic section. An ordinary beam with a panel at one end scores 1 and is kept, with a
        // panel along both ends it scores 2 and drops out; a generic one drops out at the first
        // touch.
        int conta = 0;
        for (int s = 1; s <= m.SolaiPlatee.numElementi(piano); ++s) {
            const nubrel::TSol sol = m.SolaiPlatee.getMaglia(s, piano);
            for (int v = 1; v <= sol.NumVertici; ++v)
                if (sol.Vertici[v] == t.Filo1 || sol.Vertici[v] == t.Filo2)
                    conta += g ? 2 : 1;
        }
        if (conta < 2) {
            travi.push_back(k);
            didascalie.push_back(std::to_string(k) + " - Fili " + std::to_string(t.Filo1) + " - " +
                                 std::to_string(t.Filo2));
        }
    }
    return !travi.empty();
}

// Lists the fixed lines whose column on this storey can be compared by hand. The two output lists
// run in parallel, as for beams.
bool ElencaPilastriValidabili(int piano, const nubrel::TInputMovra& m, std::vector<int>& fili,
                              std::vector<std::string>& didascalie)
{
    fili.clear();
    didascalie.clear();
    const int numFili = m.FiliFissi.numFili();
    for (int i = 1; i <= numFili; ++i) {
        const nubrel::TPilastro p = m.Pilastri.getPilastro(i, piano);
        // A section number that is not positive or lies beyond the archive is skipped before it is
        // used to look up the shape.
        if (p.Sezione <= 0 || p.Sezione > m.EditorTipologie.numTipologie())
            continue;
        const auto forma = vantor2::FormaTipologia(m.EditorTipologie.Tipologia(p.Sezione).Forma);
        if (forma == vantor2::TFormaTipologia::Generica || forma == vantor2::TFormaTipologia::Pendolo ||
            forma == vantor2::TFormaTipologia::Isolatore)
            continue;
        // A line where any wall of the storey begins or ends is dropped; the search stops at the
        // first one found.
        bool muro = false;
        for (int w = 1; w <= m.Muri.numElementi(piano) && !muro; ++w) {
            const auto mu = m.Muri.getMuro(w, piano);
            muro = mu.Filo1 == i || mu.Filo2 == i;
        }
        if (!muro) {
            fili.push_back(i);
            didascalie.push_back(std::to_string(i) + " - Filo " + std::to_string(i));
        }
    }
    return !fili.empty();
}

// Tries every listed beam and keeps the one with the lowest `DiffMom`. On failure only the flag in
// `r` has been touched, and it is false.
bool ScegliTraveValidazione(int piano, const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calcolo,
                            TdatiValid_Trave& r)
{
    r.Eseguita = false;
    std::vector<int> travi;
    std::vector<std::string> didascalie;
    if (!ElencaTraviValidabili(piano, m, travi, didascalie))
        return false;
    double migliore = std::numeric_limits<float>::max();
    int scelta = 0;
    for (int k : travi) {
        const nubrel::TTrave t = m.Travi.getTrave(k, piano);
        TdatiValid_Trave b;
        CalcolaValidazioneTrave(t.Filo1, t.Filo2, piano, b, calcolo, m);
        // A hand moment that rounds to zero at two decimals leaves nothing to compare with, so the
        // beam is passed over.
        if (!b.Eseguita || std::round(b.MInc * 100.0f) == 0)
            continue;
        // Differences are compared at four decimals, and on a tie the later beam wins: 0.01234 and
        // 0.01231 both round to 123. `migliore` is a double so that its starting value can be
        // multiplied by 1e4 without overflow.
        if (std::round(b.DiffMom * 1e4) <= std::round(migliore * 1e4)) {
            migliore = b.DiffMom;
            scelta = k;
        }
    }
    if (scelta == 0)
        return false;
    const nubrel::TTrave t = m.Travi.getTrave(scelta, piano);
    // The trials went into a local record, so the chosen beam is calculated once more into the
    // caller's.
    CalcolaValidazioneTrave(t.Filo1, t.Filo2, piano, r, calcolo, m);
    r.Eseguita = true;
    return true;
}

// Same search as for beams, over fixed lines: lowest `DiffMom`, the later line on a tie, then a
// second calculation into `r`. A `scelta` of 0 means no column completed its comparison, since
// lines count from 1.
bool ScegliPilastroValidazione(int piano, const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calcolo,
                               TdatiValid_Pilastro& r)
{
    r.Eseguita = false;
    std::vector<int> fili;
    std::vector<std::string> didascalie;
    if (!ElencaPilastriValidabili(piano, m, fili, didascalie))
        return false;
    double migliore = std::numeric_limits<float>::max();
    int scelta = 0;
    for (int f : fili) {
        TdatiValid_Pilastro b;
        CalcolaValidazionePilastro(f, piano, m, b, calcolo);
        if (!b.Eseguita)
            continue;
        if (std::round(b.DiffMom * 1e4) <= std::round(migliore * 1e4)) {
            migliore = b.DiffMom;
            scelta = f;
        }
    }
    if (scelta == 0)
        return false;
    CalcolaValidazionePilastro(scelta, piano, m, r, calcolo);
    r.Eseguita = true;
    return true;
}

// Gets the periods along x and y from the storey stiffnesses and masses; the outputs start at
// zero.
bool CalcolaPeriodoT1(corlin::TDatiCalcoloSEF& calcolo, double& T1x, double& T1y, double& dx, double& dy)
{
    T1x = T1y = dx = dy = 0;
    // The floors that move, from the lowest; entry 0 is the base.
    auto piani = calcolo.GetRigidezzeEMassePiani(corlin::TV_SLV);
    // The period routine takes storeys by position, so they are put in order of their mass
    // centre's elevation; storeys at equal height keep the solver's order.
    std::stable_sort(piani.begin(), piani.end(), [](const corlin::TSefDatoPiano& a, const corlin::TSefDatoPiano& b) {
        return a.CentroMasse.Z < b.CentroMasse.Z;
    });
    std::vector<double> kx{0.0}, ky{0.0}, masse{0.0};
    for (const auto& p : piani) {
        kx.push_back(p.KX);
        ky.push_back(p.KY);
        masse.push_back(p.Massa);
    }
    double c1x = 0, c1y = 0;
    if (!femprep::CalcT1_DM2018(kx, ky, masse, corlin::agrav, 1.0, T1x, T1y, c1x, c1y))
        return false;
    // Inverts T = 2·√d, the code's link between period and lateral top displacement in metres: a
    // period of 0.6 s gives 0.09 m.
    dx = (T1x / 2.0) * (T1x / 2.0);
    dy = (T1y / 2.0) * (T1y / 2.0);
    return true;
}

// Runs the comparison if the preferences ask for it; otherwise the summary is left untouched. A
// beam or column that fails does not stop the others, nor the periods.
void EseguiValidazioneCalcolo(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo,
                              const checkdata::TPreferenzeVerifiche& pref, report::TStatiLimite& riepilogo)
{
    // An isolated building is not a fixed-base frame: no hand model fits it.
    if (!pref.Ovrum.EseguiValidita || pref.Slu.IsolatoreSismico.PianoMaxIso != 0)
        return;
    const auto& o = pref.Ovrum;
    // Automatic mode needs only a storey for each member; manual mode takes the exact fixed lines
    // and skips the eligibility lists.
    if (o.Valid_Auto) {
        ScegliTraveValidazione(o.Valid_Trave_Piano, modello, calcolo, riepilogo.datiValid_Trave);
        ScegliPilastroValidazione(o.Valid_Pilastro_Piano, modello, calcolo, riepilogo.datiValid_Pilastro);
    } else {
        CalcolaValidazioneTrave(o.Valid_Trave_Filoi, o.Valid_Trave_Filof, o.Valid_Trave_Piano,
                                riepilogo.datiValid_Trave, calcolo, modello);
        CalcolaValidazionePilastro(o.Valid_Pilastro_Filo, o.Valid_Pilastro_Piano, modello, riepilogo.datiValid_Pilastro,
                                   calcolo);
    }
    double t1x = 0, t1y = 0, dx = 0, dy = 0;
    // `stampaT1` tells the reader of the summary whether the four values below come from a
    // successful calculation.
    riepilogo.stampaT1 = CalcolaPeriodoT1(calcolo, t1x, t1y, dx, dy);
    riepilogo.T1x = static_cast<float>(t1x);
    riepilogo.T1y = static_cast<float>(t1y);
    riepilogo.dx = static_cast<float>(dx);
    riepilogo.dy = static_cast<float>(dy);
}

} // namespace app
