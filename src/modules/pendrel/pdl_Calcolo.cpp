#include "modules/pendrel/pdl_Calcolo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "modules/pendrel/Pdl_SezioniFEM.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace pendrel {

namespace {

const std::string Pre = "Controllo pre-calcolo : ";

bool Tenuto(bool perf, float k) { return perf || k > 0; }

bool Diversi(float a, float b) { return !(a == b); }

} // namespace

bool ControlloCampate(Tpdl_class& m, std::string& testo)
{
    if (m.NumNodi() < 2 || m.NumAste() != m.NumNodi() - 1) {
        testo = "il solaio deve avere almeno due nodi e un'asta tra ogni coppia di nodi consecutivi";
        return false;
    }
    const double limite = m.TySolaio() == 0 ? std::numbers::pi / 4 : static_cast<double>(1.2252212f);
    for (int i = 0; i + 1 < m.NumNodi(); ++i) {
        const auto& p = m.Nodi()[static_cast<std::size_t>(i)];
        const auto& q = m.Nodi()[static_cast<std::size_t>(i + 1)];
        const double dx = static_cast<double>(q.x) - p.x, dy = static_cast<double>(q.y) - p.y;
        if (dx == 0 && dy == 0)
            continue; // a member without length: merged or refused below
        const double t = dx != 0 ? std::abs(dy / dx) : std::numeric_limits<double>::infinity();
        if (!(t <= std::tan(limite))) {
            testo = "controlli per gli angoli delle campate non soddisfatti";
            return false;
        }
    }
    for (bool cancellato = true; cancellato;) {
        cancellato = false;
        for (int i = 0; i + 1 < m.NumNodi() && m.NumNodi() > 2; ++i) {
            const auto& p = m.Nodi()[static_cast<std::size_t>(i)];
            const auto& q = m.Nodi()[static_cast<std::size_t>(i + 1)];
            const double luce = std::hypot(static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y) -
                                p.LarghezzaAppoggio / 2.0 - q.LarghezzaAppoggio / 2.0;
            if (luce <= 50) {
                m.CancNodo(i + 2 == m.NumNodi() ? i : i + 1);
                cancellato = true;
                break;
            }
        }
    }
    for (int a = 0; a < m.NumAste(); ++a)
        if (!(m.LunghezzaAsta(a) > 0)) {
            testo = "l'asta " + std::to_string(a + 1) + " ha lunghezza nulla";
            return false;
        }
    return true;
}

bool ControlloPreCalcolo(Tpdl_class& m, std::string& messaggio)
{
    std::string t;
    if (!ControlloCampate(m, t)) {
        messaggio = Pre + t;
        return true;
    }
    const auto& s = m.Solaio();
    const auto dg = m.DatiGen();
    const int tipo = s.TipoSolaioGrufo();
    const uint8_t kind = m.TySolaio();
    if (tipo == 0) {
        messaggio = Pre + "Dati solaio non assegnati";
        return true;
    }
    if (dg.Inclinazione() != 0)
        for (const auto& n : m.Nodi())
            if (Diversi(n.y, m.Nodi()[0].y)) {
                messaggio = "Controllo pre-calcolo: Sezione trasversale del solaio routata ed asse del travetto non "
                            "orizzontale. Caso non contemplato.";
                return true;
            }
    // Stability.
    int P = 0, F = 0, V = 0, H = 0;
    float yP = 0, yH = 0;
    for (const auto& n : m.Nodi()) {
        const bool molla = n.Vincolo == Tpdl_VincE::VE_Molle;
        const bool x = Tenuto(n.perfKx, n.Kx), y = Tenuto(n.perfKy, n.Ky), r = Tenuto(n.perfKr, n.Kr);
        if (n.Vincolo == Tpdl_VincE::VE_Cerniera || (molla && x && y && !r)) {
            ++P;
            yP = n.y;
        } else if (n.Vincolo == Tpdl_VincE::VE_Incastro || (molla && x && y && r)) {
            ++F;
        } else if (n.Vincolo == Tpdl_VincE::VE_SoloVerticale || (molla && !x && y && !r)) {
            ++V;
        } else if (n.Vincolo == Tpdl_VincE::VE_SoloOrizzontale || (molla && x && !y && !r)) {
            ++H;
            yH = n.y;
        }
    }
    const bool stabile = P >= 2 || (P == 1 && V >= 1) || (V >= 2 && H >= 1) || F >= 1 ||
                         (P == 1 && H >= 1 && Diversi(yP, yH));
    if (!stabile) {
        // A strip held by temporary props alone stands only while it is cast:
        // the span of the first prop is named, since it loses its support.
        for (int i = 0; i < m.NumNodi(); ++i)
            if (m.Nodi()[static_cast<std::size_t>(i)].Vincolo == Tpdl_VincE::VE_Puntello) {
                const int campata = std::min(i, m.NumAste() - 1) + 1;
                messaggio = Pre + (kind != 0 ? "Struttura labile: senza i puntelli la campata "
                                             : "Struttura labile: senza i puntelli della fase 1 la campata ") +
                            std::to_string(campata) + " resta senza appoggi";
                return true;
            }
        messaggio = Pre + "Struttura labile";
        return true;
    }
    const double Ha = s.AltezzaNervatura(), Ba = s.LarghezzaAlleggerimento(), Hs = s.SpessoreSoletta(),
                 Bs = s.LarghezzaModulo(), Bp = s.LarghezzaModulo2(), Hp = s.SpessoreLamiera();
    const int iL = dg.PassoArmBaseLong(), dL = dg.DiamArmBaseLong(), dT = dg.DiamArmBaseTrasv(),
              c = dg.CopriferroSup();
    if (kind == 0) {
        if (iL > s.LarghezzaStriscia()) {
            messaggio = Pre + "interasse armatura longitudinale > larghezza fascia";
            return true;
        }
        if (tipo == 3) {
            const int n = s.NumCorrSup(), d = s.DiamCorrSup();
            if (Ha + Hs + Hp < d / 2.0 + s.AltezzaTraliccio() + c) {
                messaggio = Pre + "i dati relativi ai tralicci sono incompatibili con la geometria del solaio";
                return true;
            }
            if (n * d + 16 > (Bs - Ba) / 2) {
                messaggio = Pre + "i dati relativi ai tralicci sono incompatibili con la larghezza del travetto";
                return true;
            }
        }
        if (dL + dT + c > Hs) {
            messaggio = Pre +
                        "i dati relativi all'armatura d'estradosso sono incompatibili con l'altezza della soletta  ";
            return true;
        }
        const int w = s.DiamCorrSup() + 16;
        if (((tipo == 1 || tipo == 2) && s.LamieraNonCollaborante() != 0 && Bp - Hp < w) ||
            (tipo == 3 && Bs - Ba < w)) {
            messaggio = Pre + "la larghezza del travetto non consente il corretto posizionamento dell'armatura "
                              "all'intradosso";
            return true;
        }
    }
    if (tipo == 9 && s.MisuraProfilo() - 2 * s.SpessoreAlaProfilo() < Hp) {
        messaggio = Pre + "Altezza del laterizio incompatibile con le dimenzioni profilato in acciaio";
        return true;
    }
    // The section of each phase must have a rule for the floor type, else
    // the solver would get a section without stiffness.
    TSezioneFEM_Solaio sez;
    const double L = m.LunghezzaAsta(0);
    const bool ok1 = CalcolaSezioneSolaioFase1(s, m.MatCLS(), m.MatLegno(), sez, L) && sez.E_Mod > 0 && sez.Inerzia > 0;
    TSezioneFEM_Solaio sez2;
    const bool ok2 = kind != 0 ||
                     (CalcolaSezioneSolaioFase2(s, m.MatCLS(), m.MatLegno(), sez2, L) && sez2.E_Mod > 0 && sez2.Inerzia > 0);
    if (!ok1 || !ok2) {
        messaggio = Pre + "sezione di calcolo non definita per il solaio di tipo " + std::to_string(tipo) +
                    (ok1 ? " nella fase 2" : kind != 0 ? "" : " nella fase 1");
        return true;
    }
    if (kind != 0)
        return false;
    if (iL > 0 && dL > 0)
        return false;
    if (iL <= 0)
        messaggio = Pre + "Interasse armatura longitudinale di base non corretto";
    if (dL <= 0)
        messaggio = Pre + "diametro armatura longitudinale di base non corretto";
    return true;
}

corlin::TGradoVincIntSef GetGradoVincoloInterno(bool vincIni, bool vincFin)
{
    corlin::TGradoVincIntSef v;
    v.V.fill(1.0);
    if (vincIni)
        v.V[8] = 0.0;
    if (vincFin)
        v.V[9] = 0.0;
    return v;
}

namespace {

// Restraints of node `n`; a temporary prop holds like a hinge only in the
// casting phase of a floor calculated in two phases. A floor of one phase
// has one model, its service one: the props are gone when it carries its
// loads, as the stability check and the checks' spans take them.
void VincoliNodo(const TPDL_Nodo& n, bool conPuntelli, corlin::TSefNodo& s)
{
    s.Vincoli = {0, 1, 0, 1, 0, 1}; // the strip stays in its vertical plane
    s.Molle = {};
    const auto v = n.Vincolo;
    const bool puntello = v == Tpdl_VincE::VE_Puntello && conPuntelli;
    if (v == Tpdl_VincE::VE_Cerniera || v == Tpdl_VincE::VE_Incastro || puntello || v == Tpdl_VincE::VE_SoloOrizzontale)
        s.Vincoli[0] = 1;
    if (v == Tpdl_VincE::VE_Cerniera || v == Tpdl_VincE::VE_Incastro || puntello || v == Tpdl_VincE::VE_SoloVerticale)
        s.Vincoli[2] = 1;
    if (v == Tpdl_VincE::VE_Incastro)
        s.Vincoli[4] = 1;
    if (v == Tpdl_VincE::VE_Molle) {
        if (n.perfKx)
            s.Vincoli[0] = 1;
        else
            s.Molle[0] = n.Kx;
        if (n.perfKy)
            s.Vincoli[2] = 1;
        else
            s.Molle[2] = n.Ky;
        if (n.perfKr)
            s.Vincoli[4] = 1;
        else
            s.Molle[4] = static_cast<double>(n.Kr) * 10000;
    }
}

// A vertical line load q (daN/cm) on a section rotated by α.
void CaricoVerticale(corlin::TSefCarico& c, double q, double alfaGradi)
{
    if (alfaGradi != 0) {
        const double a = alfaGradi * std::numbers::pi / 180.0;
        c.Yi = c.Yf = -q * std::sin(a);
        c.Zi = c.Zf = -q * std::cos(a);
    } else {
        c.Zi = c.Zf = -q;
    }
}

void PreparaFase(const Tpdl_class& m, int fase, corlin::TSefInput& sefi, corlin::TPlot3DDatiGr& plot)
{
    const int N = m.NumNodi();
    if (N > MaxNodiPdl)
        vantor::LanciaRangeError(N, 2, MaxNodiPdl);
    const auto dg = m.DatiGen();
    const auto& sol = m.Solaio();
    const uint8_t kind = m.TySolaio();
    const int U = m.getNumAzioniUtente(fase);
    const int C = m.GetNumAzioniFisse(fase, 0) + U;
    const int s = m.SismaPresente() ? 1 : 0, F = m.NumFrameCarDin(), A = m.NumCarAgg();
    const auto sbalzi = m.GetAsteSbalzi();
    const double L = m.LunghezzaAsta(0);
    TSezioneFEM_Solaio sez;
    if (fase == 0)
        CalcolaSezioneSolaioFase1(sol, m.MatCLS(), m.MatLegno(), sez, L);
    else
        CalcolaSezioneSolaioFase2(sol, m.MatCLS(), m.MatLegno(), sez, L);
    if (!(sez.E_Mod > 0) || !(sez.Inerzia > 0))
        throw vantor::EMovra("Sezione di calcolo del solaio di tipo " + std::to_string(sol.TipoSolaioGrufo()) +
                             (kind != 0 ? std::string(" non definita.")
                                        : " non definita nella fase " + std::to_string(fase + 1) + "."));

    corlin::initZeroSefInput(N, 1, 0, N - 1, 0, 0, nullptr, nullptr, sefi, false);
    corlin::initZeroDatiPlot(N - 1, 0, plot);
    sefi.TipoAnalisiH = 1;
    sefi.TipoAnalisiV = 1;
    sefi.Normativa = vantor::TNormativa::Norm4;
    sefi.Gravita = corlin::agrav;

    // Conditions.
    sefi.Azioni.assign(static_cast<std::size_t>(C + 1), corlin::TSefAzione{});
    auto tipoAz = [&](int i, uint8_t t) {
        if (i >= 1 && i <= C)
            sefi.Azioni[static_cast<std::size_t>(i)].Tipo = t;
    };
    tipoAz(1, 1);
    tipoAz(2, 1);
    for (int k = C - U + 1; k <= C; ++k)
        tipoAz(k, 9);
    if (fase == 1 || kind != 0) {
        tipoAz(3, 2);
        if (s == 1 && fase == 1) {
            const auto v0 = m.Nodi().front().Vincolo, vN = m.Nodi().back().Vincolo;
            auto libero = [](Tpdl_VincE v) { return v == Tpdl_VincE::VE_Libero || v == Tpdl_VincE::VE_Puntello; };
            tipoAz(4, libero(v0) || libero(vN) ? 6 : 0);
        }
        for (int f = 0; f < F; ++f)
            tipoAz(4 + s + f, 2);
    }

    // Names and check types.
    for (const auto& n : m.GetNomiAzioniFisse(fase, 0))
        corlin::addAzione(n, false, plot);
    for (int k = 1; k <= U; ++k)
        corlin::addAzione(m.getNomeAzioniUtente(fase, k), false, plot);
    const auto tipi = m.GetTipiVerValidi(fase);
    sefi.TipiVerifica.clear();
    for (std::size_t i = 1; i < tipi.size(); ++i)
        sefi.TipiVerifica.push_back(static_cast<corlin::TTipoVerifica>(tipi[i]));

    // Nodes.
    for (int i = 1; i <= N; ++i) {
        const auto& n = m.Nodi()[static_cast<std::size_t>(i - 1)];
        auto& sn = sefi.Nodi.at(static_cast<std::size_t>(i));
        sn.X = n.x / 10.0;
        sn.Y = 0;
        sn.Z = n.y / 10.0;
        sn.NodoModello = i;
        VincoliNodo(n, fase == 0 && kind == 0, sn);
        sn.Forze.assign(static_cast<std::size_t>(C + 1), corlin::TSefPunto3D{});
        sn.Momenti.assign(static_cast<std::size_t>(C + 1), corlin::TSefPunto3D{});
        for (int k = 1; k <= U; ++k) {
            const auto& c = n.Carichi[static_cast<std::size_t>(fase)][static_cast<std::size_t>(k - 1)];
            auto& f = sn.Forze[static_cast<std::size_t>(C - U + k)];
            f.X = c.Fx;
            f.Z = c.Fz;
            sn.Momenti[static_cast<std::size_t>(C - U + k)].Y =
                n.Momenti[static_cast<std::size_t>(fase)][static_cast<std::size_t>(k - 1)] * 100.0;
        }
    }

    // Section.
    plot.TipiPlot.assign(2, 0);
    plot.TipiPlot[1] = 2;
    auto& se = sefi.Sezioni.at(1);
    se.E = sez.E_Mod;
    se.G = sez.G_Mod;
    se.Peso = sez.Peso_Spec;
    se.Geo = {};
    se.Geo[0] = sez.Area;
    se.Geo[2] = fase == 0 ? sez.Inerzia_Lat : sez.Inerzia;
    se.Geo[3] = sez.Inerzia;
    se.CodiceFondazione = 1;

    // Members.
    const double b = sol.LarghezzaStriscia() / 1000.0;
    const double alfa = dg.Inclinazione();
    const int p = fase == 0 ? dg.PermPortatiFase1() : dg.PermPortatiFase2();
    const int e = fase == 0 ? dg.CaricoEsercizio() : dg.CaricoEsercizioFase2();
    for (int a = 1; a <= N - 1; ++a) {
        const auto& ma = m.Aste()[static_cast<std::size_t>(a - 1)];
        auto& sa = sefi.Aste.at(static_cast<std::size_t>(a));
        sa.Tipo = 1;
        sa.NodoI = a;
        sa.NodoJ = a + 1;
        sa.Sezione = 1;
        sa.Origine = 0;
        sa.AstaModello = a;
        sa.Suddivisioni = 8;
        sa.J1 = sez.Inerzia;
        sa.J2 = sez.Inerzia_Lat;
        sa.CarichiGlobali.assign(static_cast<std::size_t>(C + 1), corlin::TSefCarico{});
        sa.CarichiLocali.assign(static_cast<std::size_t>(C + 1), corlin::TSefCarico{});
        if (a < static_cast<int>(plot.Aste.size())) {
            plot.Aste[static_cast<std::size_t>(a)].V[2] = 1;
            plot.Aste[static_cast<std::size_t>(a)].V[3] = 1;
        }
        const bool sbalzo = std::find(sbalzi.begin(), sbalzi.end(), a - 1) != sbalzi.end();
        auto& cg = sa.CarichiGlobali;
        const bool servizio = fase == 1 || kind != 0;
        // A cantilever's own loads hold in the service phase: its own G1
        // and G2 in place of the floor's, its own service load in place of
        // the cantilevers' (daN/m² to daN/cm over the strip's width).
        const auto* proprio = servizio && C >= 3 ? m.CarichiSbalzoAsta(a - 1) : nullptr;
        const double q1 = proprio != nullptr && proprio->G1 != 0 ? b * proprio->G1 / 100.0 : sez.Peso_Sez;
        const double q2 = (proprio != nullptr && proprio->G2 != 0 ? b * proprio->G2 : b * p) / 100.0 + sez.Peso_Getto;
        CaricoVerticale(cg[1], q1, alfa);
        CaricoVerticale(cg[2], q2, alfa);
        // The vertical seismic line load of the cantilever over its seismic
        // weight G1 + G2 + ψ2 Q: the acceleration, in g, that the equivalent
        // load stands for, which the parapet at the tip takes too.
        double accSisma = 0;
        if (servizio && C >= 3) {
            const double qSbalzo = proprio != nullptr && proprio->Q != 0 ? proprio->Q : dg.CaricoEsercizioSbalzi();
            const double q3 = b * (sbalzo ? qSbalzo : e) / 100.0;
            CaricoVerticale(cg[3], q3, alfa);
            if (s == 1 && sbalzo && C >= 4) {
                const double qe = b * dg.CaricoSismaSbalzi() / 100.0;
                CaricoVerticale(cg[4], qe, alfa);
                const double peso = q1 + q2 + dg.Psi2() * q3;
                accSisma = peso > 0 ? qe / peso : 0.0;
            }
            for (int f = 0; f < F; ++f) {
                const auto q = m.GetCaricoDin(f, a - 1);
                auto& c = cg.at(static_cast<std::size_t>(4 + s + f));
                c.Zi = c.Zf = -(q.PermanenteNormale + q.VariabileNormale) / 100.0;
                c.Yi = c.Yf = -(q.PermanenteAssiale + q.VariabileAssiale) / 100.0;
            }
            if (m.GetNumAzioniAggiunte(fase, 0) > 0)
                for (int g = 0; g < A; ++g) {
                    const auto v = m.GetCaricoAgg(g, a - 1);
                    auto& c = cg.at(static_cast<std::size_t>(4 + s + F + g));
                    c.Zi = c.Zf = b * v[0] / 100.0;
                    c.Xi = c.Xf = b * v[1] / 100.0;
                }
        }
        for (int k = 1; k <= U; ++k) {
            const auto idx = static_cast<std::size_t>(C - U + k);
            const auto& g = ma.CarGlob[static_cast<std::size_t>(fase)][static_cast<std::size_t>(k - 1)];
            const auto& l = ma.CarLoc[static_cast<std::size_t>(fase)][static_cast<std::size_t>(k - 1)];
            auto& c = cg.at(idx);
            // The surface loads act downward: the solver's Z points up.
            c.Xi = c.Xf = b * g.Qx / 100.0;
            c.Yi = c.Yf = -m.Comp_Carichi_Asta(true, a - 1, k, fase, false);
            c.Zi = c.Zf = -m.Comp_Carichi_Asta(true, a - 1, k, fase, true);
            auto& cl = sa.CarichiLocali.at(idx);
            cl.Xi = cl.Xf = b * l.Qx / 100.0;
            cl.Yi = cl.Yf = -m.Comp_Carichi_Asta(false, a - 1, k, fase, false);
            cl.Zi = cl.Zf = -m.Comp_Carichi_Asta(false, a - 1, k, fase, true);
        }
        sa.VincInt = ma.VincInt;
        sa.VincIntFattori = true;
        // The parapet at the free tip: its line load over the strip's width
        // (daN/m by m) as a vertical force of the structural permanent
        // action, the tip moment (daN·cm/m by m) with the service load,
        // hogging along the cantilever. The tip is the member's outer node.
        if (proprio != nullptr) {
            const bool primo = proprio == &m.CarichiSbalzi()[0];
            auto& sn = sefi.Nodi.at(static_cast<std::size_t>(primo ? a : a + 1));
            sn.Forze[1].Z -= proprio->CaricoPunta * b;
            // The parapet's weight shakes with the cantilever: in the seismic
            // condition, as the equivalent load, its weight by the same
            // acceleration. The tip moment is a thrust, not a mass: it stays
            // with the service load, in the seismic combination at ψ2.
            if (accSisma != 0)
                sn.Forze[4].Z -= accSisma * proprio->CaricoPunta * b;
            // A couple at the tip bends the cantilever as its weight does:
            // clockwise at a right-hand tip, anticlockwise at a left-hand one.
            sn.Momenti[3].Y += (primo ? -1.0 : 1.0) * proprio->MomentoPunta * b;
        }
    }
}

} // namespace

void PreparaSefInputFase1(Tpdl_class& m, corlin::TSefInput& sefi, corlin::TPlot3DDatiGr& plot)
{
    for (int a = 0; a < m.NumAste(); ++a)
        m.SetVincI(a, corlin::TGradoVincIntSef{});
    PreparaFase(m, 0, sefi, plot);
}

void PreparaSefInputFase2(const Tpdl_class& m, corlin::TSefInput& sefi, corlin::TPlot3DDatiGr& plot)
{
    PreparaFase(m, 1, sefi, plot);
}

void TCalcoloSolaio::Avanza(int p, const std::string& t)
{
    stato_ = t;
    if (avanzamento_)
        avanzamento_(p, t);
}

bool TCalcoloSolaio::EseguiCalcolo(Tpdl_class& m, corlin::TDatiCalcoloSEF* c1, corlin::TDatiCalcoloSEF* c2,
                                   std::string& risString)
{
    risString.clear();
    stato_.clear();
    if (ControlloPreCalcolo(m, risString))
        return false;
    // Tables built on another set of actions are never combined: rebuilt,
    // and when they held combinations of the user's, which the rebuild
    // keeps where they still hold, the run stops so that he sees them.
    const int utente = m.NumCombinazioniUtente();
    if (m.AggiornaCombinazioni() && utente > 0) {
        risString = "Calcolo interrotto: controllare le combinazioni aggiunte. " + m.AvvisoCombinazioni();
        return false;
    }
    // A floor of one phase is calculated in one model: its data are the
    // first, and no phase is named.
    const bool dueFasi = m.TySolaio() == 0;
    if (c1 == nullptr)
        throw vantor::ESituazioneNonPrevista(dueFasi ? "calcolo del solaio senza i dati di calcolo della fase 1"
                                                     : "calcolo del solaio senza i dati di calcolo");
    if (dueFasi && c2 == nullptr)
        throw vantor::ESituazioneNonPrevista("calcolo del solaio senza i dati di calcolo della fase 2");
    titolo_ = "Calcolo della struttura in corso..FASE 1";
    Avanza(0, "");
    PreparaSefInputFase1(m, sefi_, plot_);
    if (!c1->AvviaSalvaCalcolo(sefi_, nullptr, plot_, nullptr, false, nullptr, nullptr)) {
        const auto& e = c1->GetInfoUscita();
        stato_ = corlin::SefDescrCodUscita(e.Codice) + (e.Dettaglio.empty() ? "" : ": " + e.Dettaglio);
        return false;
    }
    Avanza(100, "Calcolo completato con successo");
    if (dueFasi) {
        titolo_ = "Calcolo della struttura in corso..FASE 2";
        PreparaSefInputFase2(m, sefi2_, plot_);
        if (!c2->AvviaSalvaCalcolo(sefi2_, nullptr, plot_, nullptr, false, nullptr, nullptr)) {
            const auto& e = c2->GetInfoUscita();
            stato_ = corlin::SefDescrCodUscita(e.Codice) + (e.Dettaglio.empty() ? "" : ": " + e.Dettaglio);
            return false;
        }
    }
    Avanza(100, "Calcolo completato con successo");
    return true;
}

} // namespace pendrel
