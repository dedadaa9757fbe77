// The global sliding and overturning check fed from the model and the
// linear analysis (see UEquilibrioGlobaleModello.h).
#include "checks/global/UEquilibrioGlobaleModello.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/geotech/ModComuni_GEO_02.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

double EqgDistanza(const corlin::TSefNodo& a, const corlin::TSefNodo& b)
{
    return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
}

// Node numbers start at 1 and slot 0 is not a node: with 11 slots the valid numbers are 1 to 10.
// Any other number gives null, which callers must test; they skip the element or count its area as
// zero.
const corlin::TSefNodo* EqgNodo(const corlin::TSefInput& sef, int32_t k)
{
    if (k < 1 || static_cast<std::size_t>(k) >= sef.Nodi.size())
        return nullptr;
    return &sef.Nodi[static_cast<std::size_t>(k)];
}

// Plan area of a plate element (the projection on the horizontal plane:
// the footprint that bears on the soil).
double EqgAreaElemento(const corlin::TSefInput& sef, const corlin::TElemPiastra& e)
{
    const int n = e.NumVertici();
    double a = 0;
    for (int i = 0; i < n; ++i) {
        // Shoelace formula, where the modulo closes the polygon from the last vertex to the first.
        // A 400 by 300 rectangle sums to 240000 and gives 120000. The absolute value taken at the
        // end makes the vertex order irrelevant, and a vertical plate gives zero.
        const auto* p = EqgNodo(sef, e.Nodi[static_cast<std::size_t>(i)]);
        const auto* q = EqgNodo(sef, e.Nodi[static_cast<std::size_t>((i + 1) % n)]);
        // One missing vertex voids the whole element, since a partial sum would be the area of no
        // real polygon.
        if (!p || !q)
            return 0;
        a += p->X * q->Y - q->X * p->Y;
    }
    return std::fabs(a) / 2;
}

// Surface of a plate element (the loads per unit area act on it).
double EqgAreaElemento3D(const corlin::TSefInput& sef, const corlin::TElemPiastra& e)
{
    // The element is split into triangles fanned from its first vertex: one pass for a triangle,
    // two for a quadrilateral. The cross products are added as vectors and the length is taken
    // once at the end, so slope does not matter: a slab 300 wide that runs 400 in plan and rises
    // 300 has 150000 here, against 120000 in plan.
    const int n = e.NumVertici();
    const auto* o = EqgNodo(sef, e.Nodi[0]);
    if (!o)
        return 0;
    double ax = 0, ay = 0, az = 0;
    for (int i = 1; i + 1 < n; ++i) {
        const auto* p = EqgNodo(sef, e.Nodi[static_cast<std::size_t>(i)]);
        const auto* q = EqgNodo(sef, e.Nodi[static_cast<std::size_t>(i + 1)]);
        if (!p || !q)
            return 0;
        const double ux = p->X - o->X, uy = p->Y - o->Y, uz = p->Z - o->Z;
        const double vx = q->X - o->X, vy = q->Y - o->Y, vz = q->Z - o->Z;
        ax += uy * vz - uz * vy;
        ay += uz * vx - ux * vz;
        az += ux * vy - uy * vx;
    }
    return std::sqrt(ax * ax + ay * ay + az * az) / 2;
}

// The range is tested before the type is fetched, so a node with type 0 or an unknown number
// counts as having no footing on soil.
bool EqgPlintoDiretto(const nubrel::TInputMovra& m, int tipo)
{
    return tipo >= 1 && tipo <= m.EditorTipologiePlinti.numTipi() && m.EditorTipologiePlinti.getTipo(tipo).Tipo == 0;
}

// The index must be 0 to 3. The order matches the pivot points filled in
// AssemblaEquilibrioStruttura and the result arrays read in EseguiEquilibrioGlobale, so all of
// them must change together.
const char* EqgNomeDirezione(int k)
{
    static const char* nomi[] = {"X+", "X-", "Y+", "Y-"};
    return nomi[k];
}

std::string EqgNumero(double v, int decimali)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    return b;
}

} // namespace

// Adds up beams, slab panels and footings, in the square of the model's length unit. Elements with
// invalid references are passed over without an error, and a model with none of the three gives
// zero.
double AreaContattoFondazione(const nubrel::TInputMovra& m, const corlin::TSefInput& sef)
{
    double area = 0;
    // Foundation beams of inverted-T section: web and both flanges bear.
    const int ng = m.GestioneAste.getNumElemsGlob();
    for (int32_t k = 1; k <= sef.NumAste && static_cast<std::size_t>(k) < sef.Aste.size(); ++k) {
        const auto& a = sef.Aste[static_cast<std::size_t>(k)];
        // A solver bar without a valid model member has no section to read, so it cannot be
        // recognised as a foundation beam.
        if (a.AstaModello < 1 || a.AstaModello > ng)
            continue;
        const nubrel::TAstaMovra am = m.GestioneAste.getAstaGlob(a.AstaModello);
        if (am.Sezione < 1 || am.Sezione > m.EditorTipologie.numTipologie())
            continue;
        const auto& sz = m.EditorTipologie.Tipologia(am.Sezione);
        if (vantor2::FormaTipologia(sz.Forma) != vantor2::TFormaTipologia::Fondazione)
            continue;
        const auto* I = EqgNodo(sef, a.NodoI);
        const auto* J = EqgNodo(sef, a.NodoJ);
        if (!I || !J)
            continue;
        // Bearing width times the length of this solver bar: widths of 40, 30 and 30 over a length
        // of 500 add 50000. A member divided into several bars is summed bar by bar.
        area += (static_cast<double>(sz.D[1]) + sz.D[2] + sz.D[3]) * EqgDistanza(*I, *J);
    }
    // Foundation slab panels.
    for (int32_t g = 1; g <= sef.NumPiastre && static_cast<std::size_t>(g) < sef.Piastre.size(); ++g) {
        const auto& p = sef.Piastre[static_cast<std::size_t>(g)];
        if (p.CodiceElemento != 4)
            continue;
        for (std::size_t e = 1; e < p.Elementi.size(); ++e)
            area += EqgAreaElemento(sef, p.Elementi[e]);
    }
    // Footings of the plinths on soil (pile caps bear on their piles).
    const int np = m.numPianiUsati();
    // Level 0 and the last used level are both included, while nodes within a level count from 1.
    for (int s = 0; s <= np; ++s)
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n) {
            const auto nodo = m.GestioneNodi.getNodo(s, n);
            if (!EqgPlintoDiretto(m, nodo.TipoPlinto))
                continue;
            const auto& t = m.EditorTipologiePlinti.getTipo(nodo.TipoPlinto);
            area += static_cast<double>(t.B) * t.L;
        }
    return area;
}

// Collects unfactored loads by real floor; the partial factors travel separately in
// TDatiEquilibrioStruttura. At least one floor is created, so piani[0] can be used below even when
// the solver reports none.
std::vector<TCarichiPiano> CarichiVerticaliPiani(const corlin::TSefInput& sef)
{
    const int nr = std::max<int>(1, sef.NumPianiReali);
    std::vector<TCarichiPiano> piani(static_cast<std::size_t>(nr));
    // Out-of-range floors are clamped, so their load is kept: with three floors, floor 5 goes to
    // index 2 and floor -1 to index 0.
    auto piano = [&](int32_t pr) { return static_cast<std::size_t>(std::clamp<int32_t>(pr, 0, nr - 1)); };
    // The vertical loads the building puts on its foundation plane: every
    // gravity load of the solver model in the conditions of action type 1
    // (G1, the members' and plinths' own weight among them), 14 (G2) and 2
    // (Q), whatever carries it down (supports, plinth springs or the soil
    // under beams and rafts).
    const auto nc = static_cast<std::size_t>(sef.NumAzioni());
    // Maps an action type to the total it feeds, or null for a type that is not gathered. The test
    // at the head of the loop discards those conditions, which is why the later dereferences need
    // no check of their own.
    auto voce = [&](TCarichiPiano& p, uint8_t t) -> double* {
        return t == 1 ? &p.G1 : t == 14 ? &p.G2 : t == 2 ? &p.Q : nullptr;
    };
    // A load whose node cannot be found is still counted, on floor 0.
    auto pianoNodo = [&](int32_t k) -> TCarichiPiano& {
        const auto* n = EqgNodo(sef, k);
        return piani[piano(n ? n->PianoReale : 0)];
    };
    for (std::size_t c = 1; c <= nc && c < sef.Azioni.size(); ++c) {
        const uint8_t t = sef.Azioni[c].Tipo;
        if (!voce(piani[0], t))
            continue;
        for (int32_t k = 1; k <= sef.NumNodi && static_cast<std::size_t>(k) < sef.Nodi.size(); ++k) {
            const auto& n = sef.Nodi[static_cast<std::size_t>(k)];
            // Downward loads have negative Z, so subtracting turns them into positive weight: Z =
            // -50 adds 50, while an upward load reduces the total.
            if (c < n.Forze.size())
                *voce(pianoNodo(k), t) -= n.Forze[c].Z;
        }
        for (int32_t k = 1; k <= sef.NumAste && static_cast<std::size_t>(k) < sef.Aste.size(); ++k) {
            const auto& a = sef.Aste[static_cast<std::size_t>(k)];
            const auto* I = EqgNodo(sef, a.NodoI);
            const auto* J = EqgNodo(sef, a.NodoJ);
            if (!I || !J)
                continue;
            // The distributed load is taken as linear between the ends, so its resultant is the
            // mean times the length: -2 and -4 over 500 give -1500, which adds 1500. Concentrated
            // end loads are added to it, and the whole bar is assigned to the floor of its first
            // node.
            double z = 0;
            if (c < a.CarichiGlobali.size())
                z += (a.CarichiGlobali[c].Zi + a.CarichiGlobali[c].Zf) / 2 * EqgDistanza(*I, *J);
            if (c < a.CarichiEstremi[0].size())
                z += a.CarichiEstremi[0][c].Z;
            if (c < a.CarichiEstremi[2].size())
                z += a.CarichiEstremi[2][c].Z;
            *voce(pianoNodo(a.NodoI), t) -= z;
        }
        for (int32_t g = 1; g <= sef.NumPiastre && static_cast<std::size_t>(g) < sef.Piastre.size(); ++g) {
            const auto& p = sef.Piastre[static_cast<std::size_t>(g)];
            // The panel's load and the element's own load act together. Their sum is multiplied by
            // the true surface, not the plan area, and goes to the floor of the element's first
            // vertex.
            const double qg = c < p.CarichiGlobali.size() ? p.CarichiGlobali[c].Z : 0;
            for (std::size_t e = 1; e < p.Elementi.size(); ++e) {
                const auto& el = p.Elementi[e];
                const double q = qg + (c < el.CarichiGlobali.size() ? el.CarichiGlobali[c].Z : 0);
                if (q != 0)
                    *voce(pianoNodo(el.Nodi[0]), t) -= q * EqgAreaElemento3D(sef, el);
            }
            // Loads along panel edges follow the same mean-times-length rule as bars and go to the
            // floor of the edge's first node.
            for (std::size_t l = 1; l < p.CarLati.size(); ++l) {
                const auto& cl = p.CarLati[l];
                const auto* A = EqgNodo(sef, cl.NodoA);
                const auto* B = EqgNodo(sef, cl.NodoB);
                if (A && B && c < cl.CarichiGlobali.size())
                    *voce(pianoNodo(cl.NodoA), t) -=
                        (cl.CarichiGlobali[c].Zi + cl.CarichiGlobali[c].Zf) / 2 * EqgDistanza(*A, *B);
            }
        }
    }
    // Seismic weights: the solver's variable weight of a floor already is
    // ψ2·Qk of the uses of its slabs (NTC 2018 §3.2.4), so it enters W as it
    // stands (ψ2 = 1 here) and is not reduced a second time.
    for (std::size_t i = 0; i < piani.size(); ++i) {
        // The solver's weight lists use the same floor index as piani; a floor beyond the end of a
        // list gets zero weight.
        piani[i].W = i < sef.PesoG.size() ? sef.PesoG[i] : 0;
        piani[i].Qs = i < sef.PesoQ.size() ? sef.PesoQ[i] : 0;
        piani[i].psi2 = 1;
    }
    return piani;
}

// Produces two thrusts for each wall that has soil pressure and a positive length. A pressed wall
// without a usable soil column stops the check with an error, since leaving its thrust out would
// alter the balance unnoticed.
std::vector<TSpintaParete> SpinteParetiTerreno(const nubrel::TInputMovra& m)
{
    std::vector<TSpintaParete> spinte;
    const vantor::TNormativa normativa = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    bool spettroLetto = false;
    TSpettroParete sp;
    const int np = m.numPianiUsati();
    for (int piano = 0; piano <= np; ++piano)
        for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
            const nubrel::TMur w = m.Muri.getMuro(n, piano);
            // Scans the four soil values, noting whether any is non-zero and keeping the first
            // that is. For 0, -3, 5, 0 the wall counts as loaded and primo is -3; only its sign is
            // used later.
            float primo = 0;
            bool conPressioni = false;
            for (int i = 1; i <= 4; ++i) {
                const float p = w.PressioniTerreno[i];
                if (p != 0 && !conPressioni)
                    primo = p;
                conPressioni = conPressioni || p != 0;
            }
            if (!conPressioni)
                continue;
            const std::string nome = "la parete tra i fili " + std::to_string(w.Filo1) + " e " +
                                     std::to_string(w.Filo2) + " del piano " + std::to_string(piano);
            const int col = w.ColonnaStrati;
            // The tests run left to right, so the collection is known to exist before its size is
            // read, and the number is in range before getColonna is called.
            if (!m.ColonneStratigrafiche || col < 1 || col > m.ColonneStratigrafiche->numColonne())
                throw vantor::EMovra("Verifica a scorrimento e ribaltamento globale: " + nome +
                                     " ha pressioni del terreno ma nessuna colonna stratigrafica valida (" +
                                     std::to_string(col) + ")");
            TColonnaParete colonna;
            CostruisciColonnaParete(m.ColonneStratigrafiche->getColonna(col), colonna);
            if (colonna.strati.empty())
                throw vantor::EMovra("Verifica a scorrimento e ribaltamento globale: la colonna stratigrafica " +
                                     std::to_string(col) + " di " + nome + " non ha strati");
            // The spectrum belongs to the site, not to the wall, so it is read at the first wall
            // that needs it and reused for the others.
            if (!spettroLetto) {
                // The site's peak acceleration (in g) and its soil and
                // topographic amplifications, those of the ultimate state.
                std::array<nubrel::TSpettroSito, 4> spettri{};
                nubrel::TSpettroDM dm;
                m.DatiGenModello.getValoriSpettro(true, true, 981.0, spettri, dm);
                sp.ag = spettri[0].ag;
                // Since ag is already expressed in g, gravity is 1 here; putting 981 in its place
                // would mix units.
                sp.g = 1;
                sp.SS = spettri[0].SsOrizz;
                sp.ST = spettri[0].St;
                spettroLetto = true;
            }
            const vantor::TVetPoint3DS poli = m.Muri.getPoligono3D(n, piano);
            // Foot and head are the lowest and highest vertices, so a wall with a sloping top is
            // handled too. The polygon must have at least one vertex, because front() is read
            // before the loop.
            double zMin = poli.front().Z, zMax = poli.front().Z;
            for (const auto& q : poli) {
                zMin = std::min<double>(zMin, q.Z);
                zMax = std::max<double>(zMax, q.Z);
            }
            TDatiParete dp;
            dp.L = std::hypot(static_cast<double>(w.X2) - w.X1, static_cast<double>(w.Y2) - w.Y1);
            dp.quotaPiede = zMin;
            dp.quotaTesta = zMax;
            dp.quotaPC = w.QuotaTerreno;
            dp.inclinazionePC = w.PendenzaTerreno;
            dp.sovraccarico = w.Sovraccarico;
            dp.riposo = w.SpintaARiposo != 0;
            dp.betaM = w.BetaM;
            // Written as a negated comparison so that a NaN length is skipped as well as a zero
            // one. The divisions by dp.L below depend on it.
            if (!(dp.L > 0))
                continue;
            // The wall's frame: x from its first end to its second, y up, the
            // normal z = x × y, horizontal; the first soil value's sign says
            // which way the soil pushes.
            const double cx = (static_cast<double>(w.X2) - w.X1) / dp.L, cy = (static_cast<double>(w.Y2) - w.Y1) / dp.L;
            // For a wall running along +X, cx = 1 and cy = 0: a positive first value gives the
            // direction (0, -1), a negative one (0, 1). The vector has unit length, so the
            // components keep the size of the force.
            const double verso = primo > 0 ? 1.0 : -1.0;
            const double nx = verso * cy, ny = -verso * cx;
            for (int lato : {0, 1}) {
                double braccio = 0, forza = 0, pPiede = 0, pTesta = 0;
                CalcolaSpintaTerrenoParete(normativa, colonna, sp, braccio, forza, pPiede, pTesta, lato, dp);
                // A single non-finite thrust would spread through every sum it enters, so the
                // check stops here and names the wall.
                if (!std::isfinite(forza) || !std::isfinite(braccio))
                    throw vantor::EMovra("Verifica a scorrimento e ribaltamento globale: spinta del terreno su " +
                                         nome + " non calcolabile");
                TSpintaParete s;
                s.Fx = forza * nx;
                s.Fy = forza * ny;
                // The arm is measured from the wall's foot, so adding zMin turns it into an
                // elevation: an arm of 100 on a foot at -300 gives -200.
                s.z = braccio + zMin;
                // Side 0 is marked as the passive thrust, so that the passivaScorrimento and
                // passivaRibaltamento settings have something to act on.
                s.passiva = lato == 0;
                spinte.push_back(s);
            }
        }
    return spinte;
}

// Gathers all input of one run. With breve set, the base resists through undrained adhesion alone,
// with zero friction, and overturning is left out; otherwise friction and drained adhesion are
// used. Missing analysis results raise an error.
TDatiEquilibrioStruttura AssemblaEquilibrioStruttura(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                                                      const checkdata::TPreferenzeVerifiche_Varie& v, bool breve)
{
    const corlin::TSefInput* psef = calc.GetPSefInput();
    if (!psef)
        throw vantor::EMovra("Verifica a scorrimento e ribaltamento globale: risultati del calcolo mancanti");
    const corlin::TSefInput& sef = *psef;
    TDatiEquilibrioStruttura d;
    d.scorrimento = v.Scorrimento_Esegui;
    d.ribaltamento = !breve && v.Ribaltamento_Esegui;
    // The two required safety factors are fixed here, unlike the load factors below, which come
    // from the preferences.
    d.csScorrimento = 1.1;
    d.csRibaltamento = 1.0;
    d.gG1s = v.Scorrimento_GammaG1;
    d.gG2s = v.Scorrimento_GammaG2;
    d.gQs = v.Scorrimento_GammaQ;
    d.passivaScorrimento = v.Scorrimento_SpintaPass;
    d.gG1r = v.Ribaltamento_GammaG1;
    d.gG2r = v.Ribaltamento_GammaG2;
    d.gQr = v.Ribaltamento_GammaQ;
    d.passivaRibaltamento = v.Ribaltamento_SpintaPass;
    d.attrito = breve ? 0.0 : v.Scorrimento_Delta;
    d.aderenza = breve ? v.Scorrimento_AderNoDren : v.Scorrimento_AderDren;
    const checkdata::TPuntoS perni[4] = {v.Ribaltamento_SismaXpos, v.Ribaltamento_SismaXneg, v.Ribaltamento_SismaYpos,
                                         v.Ribaltamento_SismaYneg};
    for (std::size_t k = 0; k < 4; ++k)
        d.perni[k] = {perni[k].X, perni[k].Y};
    // Area, thrusts and floor loads do not depend on breve, so the long-term and short-term runs
    // start from the same actions.
    d.areaTot = AreaContattoFondazione(m, sef);
    d.spinte = SpinteParetiTerreno(m);
    d.piani = CarichiVerticaliPiani(sef);
    // First periods: the dominant modes of the modal analysis, or the
    // periods of the equivalent static analysis.
    double T1x = 0, T1y = 0;
    // A failure here is not fatal. Both periods are reset, as the call may have set one before it
    // threw, and each direction then falls back separately: with T1x = 0.42 and T1y = 0, only T1y
    // is taken from the static analysis.
    try {
        calc.getPrimiPeriodi(corlin::TV_SLV, T1x, T1y);
    } catch (const std::exception&) {
        T1x = T1y = 0;
    }
    if (!(T1x > 0))
        T1x = sef.T1X;
    if (!(T1y > 0))
        T1y = sef.T1Y;
    // The fallback is gravity in cm/s², so it suits a model in centimetres.
    d.g = sef.Gravita > 0 ? sef.Gravita : 981.0;
    // Both directions read the same spectrum, each at its own first period, so the periods must be
    // settled before this point.
    d.SaX = corlin::OrdinataSpettro(sef.Spettri[0], T1x);
    d.SaY = corlin::OrdinataSpettro(sef.Spettri[0], T1y);
    // Centre of the masses of the floors as the solver found them.
    double M = 0, mx = 0, my = 0, mz = 0;
    try {
        // Mass-weighted mean of the floor centres: masses of 100 at height 300 and 50 at height
        // 600 give 60000 / 150 = 400.
        for (const auto& p : calc.GetRigidezzeEMassePiani(corlin::TV_SLV)) {
            M += p.Massa;
            mx += p.Massa * p.CentroMasse.X;
            my += p.Massa * p.CentroMasse.Y;
            mz += p.Massa * p.CentroMasse.Z;
        }
    } catch (const std::exception&) {
        // Clearing M is enough to discard a sum cut short by the exception, because the branch
        // below zeroes the moments before it starts again.
        M = 0;
    }
    if (!(M > 0)) {
        // No floor data: the lumped masses of the nodes.
        M = mx = my = mz = 0;
        for (int32_t k = 1; k <= sef.NumNodi && static_cast<std::size_t>(k) < sef.Nodi.size(); ++k) {
            const auto& n = sef.Nodi[static_cast<std::size_t>(k)];
            // The first mass component weighs all three coordinates, so the centre refers to one
            // single total mass.
            M += n.Masse[0];
            mx += n.Masse[0] * n.X;
            my += n.Masse[0] * n.Y;
            mz += n.Masse[0] * n.Z;
        }
    }
    // Without any mass the centre keeps the values d was created with, and a division by zero is
    // avoided.
    if (M > 0) {
        d.xG = mx / M;
        d.yG = my / M;
        d.zG = mz / M;
    }
    return d;
}

// Runs the long-term check, the short-term one if requested, writes the file and then lists the
// failures. With both checks switched off it returns at once and writes no file.
TEsitoEquilibrioGlobale EseguiEquilibrioGlobale(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                                                const checkdata::TPreferenzeVerifiche_Varie& v,
                                                const std::string& nomeFile)
{
    TEsitoEquilibrioGlobale e;
    if (!v.Scorrimento_Esegui && !v.Ribaltamento_Esegui)
        return e;
    e.eseguita = true;
    // The whole record goes to the file, including parts that no run fills, so it is cleared
    // before anything is stored.
    AzzeraEquilibrioGlobale(e.dati);
    const TDatiEquilibrioStruttura lungo = AssemblaEquilibrioStruttura(m, calc, v, false);
    VerificaScorrimentoRibaltamentoGlobale(lungo, e.dati.scorrimentoLungo, e.dati.ribaltamento);
    // The short-term run needs both the sliding check and its own switch. It fills separate
    // records, so the long-term results stay intact.
    if (v.Scorrimento_Esegui && v.Scorrimento_Bt) {
        const TDatiEquilibrioStruttura breve = AssemblaEquilibrioStruttura(m, calc, v, true);
        VerificaScorrimentoRibaltamentoGlobale(breve, e.dati.scorrimentoBreve, e.dati.ribaltamentoBreve);
    } else {
        // Without a short-term run the pivot points are still copied, so that these records carry
        // the same points as the long-term data.
        for (std::size_t k = 0; k < 4; ++k)
            e.dati.ribaltamentoBreve[k].p = lungo.perni[k];
    }
    // The file is written before the outcomes are examined, so it holds the results of failed
    // checks too.
    ScriviFileEquilibrioGlobale(e.dati, nomeFile);
    for (int k = 0; k < 4; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        // A non-zero cod marks a failure, and the preference is tested first so that a check
        // nobody asked for is not reported. A factor of 1.05 against 1.1 reads "1.05 <= 1.10".
        // Messages are grouped by direction: long-term sliding, overturning, then short-term
        // sliding.
        if (v.Scorrimento_Esegui && e.dati.scorrimentoLungo[uk].cod != 0)
            e.falliti.push_back(std::string("Scorrimento globale a lungo termine (drenato) in direzione ") +
                                EqgNomeDirezione(k) + " non verificato: coefficiente di sicurezza " +
                                EqgNumero(e.dati.scorrimentoLungo[uk].S, 2) + " <= " +
                                EqgNumero(e.dati.scorrimentoLungo[uk].CoeffS, 2));
        if (v.Ribaltamento_Esegui && e.dati.ribaltamento[uk].cod != 0)
            e.falliti.push_back(std::string("Ribaltamento globale in direzione ") + EqgNomeDirezione(k) +
                                " non verificato: coefficiente di sicurezza " + EqgNumero(e.dati.ribaltamento[uk].S, 2) +
                                " <= " + EqgNumero(e.dati.ribaltamento[uk].CoeffS, 2));
        if (v.Scorrimento_Esegui && v.Scorrimento_Bt && e.dati.scorrimentoBreve[uk].cod != 0)
            e.falliti.push_back(std::string("Scorrimento globale a breve termine (non drenato) in direzione ") +
                                EqgNomeDirezione(k) + " non verificato: coefficiente di sicurezza " +
                                EqgNumero(e.dati.scorrimentoBreve[uk].S, 2) + " <= " +
                                EqgNumero(e.dati.scorrimentoBreve[uk].CoeffS, 2));
    }
    return e;
}

} // namespace checks
