// The generic-shape wall in the check run: the plates' stress states from
// the solver, the input from the model and the preferences, the record.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

#include "checkdata/walls/UDatiPareteSismica.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteGenerica.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

// Stride of the flattened results: value k of point p stands at p * 8 + k, in the order Nx Ny Nxy
// Mx My Mxy Qx Qy. The list of fields flattened in StatiPiastra and the array given to
// AggiungiCaricoLastraParete must keep this count and this order.
constexpr std::size_t ComponentiStato = 8;

// The vertices of the group's elements, in element order: the solver's
// values at each (a triangle has three).
template <class F>
void PerVerticiPiastra(const corlin::TSefInput& in, int gruppo, F&& f)
{
    // The group and its elements are numbered from 1, so the loop runs up to NumElementi included;
    // `at` throws on an index outside the containers instead of reading past them.
    const auto& pg = in.Piastre.at(static_cast<std::size_t>(gruppo));
    for (int e = 1; e <= pg.NumElementi; ++e) {
        const auto& el = pg.Elementi.at(static_cast<std::size_t>(e));
        for (int p = 0; p < el.NumVertici(); ++p)
            f(e, static_cast<std::size_t>(p));
    }
}

// Shared entry test of both readers of plate results. Absent results raise an exception rather
// than give an empty list, because the check reads an empty list as a wall without states, which
// has a code of its own. Group 0 is refused too, since groups count from 1.
const corlin::TSefInput& InputSolverLastra(corlin::TDatiCalcoloSEF& calcolo, int gruppo)
{
    const corlin::TSefInput* in = calcolo.GetPSefInput();
    if (!in)
        throw vantor::EMovra("Risultati del calcolo non presenti: eseguire il calcolo della struttura");
    if (gruppo < 1 || gruppo > in->NumPiastre)
        vantor::LanciaRangeError(gruppo, 1, in->NumPiastre);
    return *in;
}

} // namespace

TArrayCarichi_LasPia StatiPiastraCondizione(corlin::TDatiCalcoloSEF& calcolo, int gruppo, int condizione,
                                            corlin::TTipoVerifica tipo)
{
    // Both this routine and StatiPiastra walk the vertices through PerVerticiPiastra; that shared
    // order is what lets the envelope match point p of one condition with point p of another.
    const auto& in = InputSolverLastra(calcolo, gruppo);
    const auto d = calcolo.getDiagPiastre(gruppo, condizione, tipo);
    TArrayCarichi_LasPia r;
    PerVerticiPiastra(in, gruppo, [&](int e, std::size_t p) {
        std::array<double, 8> v{};
        // An element past the end of the solver's diagrams still adds a state, of zeros. Dropping
        // it would shift every later point and leave the flattened vector shorter than the n
        // values StatiPiastra asks for.
        if (e < static_cast<int>(d.size()))
            for (std::size_t k = 0; k < ComponentiStato; ++k)
                v[k] = d[static_cast<std::size_t>(e)][p][k];
        AggiungiCaricoLastraParete(r, v);
    });
    return r;
}

TStatiPiastrePareteSolver::TStatiPiastrePareteSolver(corlin::TDatiCalcoloSEF& calcolo,
                                                     corlin::TPreparaDatiInviluppo& inviluppi)
    : calcolo_(calcolo), inviluppi_(inviluppi)
{
}

// Flattens each load condition into one vector of n values, has the envelope routine combine those
// vectors into a least and a largest one per combination, then rebuilds stress states from the
// two, point by point.
TArrayCarichi_LasPia TStatiPiastrePareteSolver::StatiPiastra(int gruppo, corlin::TTipoVerifica tipo)
{
    const auto& in = InputSolverLastra(calcolo_, gruppo);
    std::size_t punti = 0;
    // A first walk only counts the vertices, as triangles and quadrilaterals may be mixed. With 10
    // quadrilaterals and 2 triangles there are 46 points, so n is 368.
    PerVerticiPiastra(in, gruppo, [&](int, std::size_t) { ++punti; });
    const std::size_t n = punti * ComponentiStato;
    // Each condition read once for all the combinations.
    std::map<int, std::vector<double>> letti;
    // Callback by which the envelope routine asks for the values of condition c. The cache lives
    // for one call of StatiPiastra, so its key needs neither the group nor the check kind.
    auto valori = [&](int c) -> std::vector<double> {
        auto it = letti.find(c);
        if (it != letti.end())
            return it->second;
        std::vector<double> v;
        v.reserve(n);
        // The fields are listed in the order of the solver's components, so that the array rebuilt
        // from a flattened point can go back through AggiungiCaricoLastraParete unchanged.
        for (const auto& s : StatiPiastraCondizione(calcolo_, gruppo, c, tipo))
            for (double x : {s.fxx, s.fyy, s.f_XY, s.m_xx, s.m_yy, s.m_xy, s.Vxz, s.Vyz})
                v.push_back(x);
        letti.emplace(c, v);
        return v;
    };
    TArrayCarichi_LasPia r;
    // A negative count is taken as no combination. The list then stays empty, and
    // VerificaPareteCAGenerica refuses the wall instead of passing it.
    const int nc = std::max(0, inviluppi_.getDatiInviluppi(tipo));
    std::vector<double> mn, mx;
    for (int i = 1; i <= nc; ++i) {
        corlin::TDatiInviluppo def;
        inviluppi_.getDatiInviluppoCombSingola(tipo, i, def);
        inviluppi_.InviluppoValoriUtente(def, corlin::IE_StrutturaCA, n, valori, mn, mx);
        // The pointers below reach up to element n - 1 of both vectors, so a combination with
        // fewer values is left out before they are formed.
        if (mn.size() < n || mx.size() < n)
            continue;
        for (std::size_t p = 0; p < punti; ++p) {
            const double* a = mn.data() + p * ComponentiStato;
            const double* b = mx.data() + p * ComponentiStato;
            // The five components the check uses (membrane forces, the
            // moments that stress the faces) at every corner of their box.
            const std::size_t usati[5] = {0, 1, 2, 3, 4};
            // When the two extremes agree exactly in all five components, the 32 corners would be
            // the same state, and one is enough. A single differing component brings back all 32,
            // some of them repeated.
            bool unico = true;
            for (std::size_t k : usati)
                unico = unico && a[k] == b[k];
            // Bit j of m chooses the extreme of component j: 0 takes the least, 1 the largest. For
            // m = 5 (binary 00101) Nx and Nxy come from the largest values, while Ny, Mx and My
            // come from the least; m from 0 to 31 meets every choice once.
            for (int m = 0; m < (unico ? 1 : 32); ++m) {
                std::array<double, 8> v{};
                // All eight components first take the extreme of larger magnitude with its sign:
                // between -30 and 20 it is -30, and on a tie the largest value. The next loop
                // overwrites the first five, so only Mxy, Qx and Qy keep this choice. The two
                // loops cannot be swapped.
                for (std::size_t k = 0; k < ComponentiStato; ++k)
                    v[k] = std::fabs(b[k]) >= std::fabs(a[k]) ? b[k] : a[k];
                for (std::size_t j = 0; j < 5; ++j)
                    v[usati[j]] = (m >> j) & 1 ? b[usati[j]] : a[usati[j]];
                AggiungiCaricoLastraParete(r, v);
            }
        }
    }
    return r;
}

void AmplificaSollecitazioniPiastraComb(double fattore, TArrayCarichi_LasPia& stati)
{
    // Written as a negation so that a factor that is not a number also leaves the states as they
    // are; `fattore <= 1` would let it through to the product.
    if (!(fattore > 1))
        return;
    // Membrane forces, moments and shears grow by the same factor, so a state keeps its
    // proportions and its signs. The states are changed in place: a second call on the same list
    // would amplify them twice.
    for (auto& q : stati)
        for (float* v : {&q.fxx, &q.fyy, &q.f_XY, &q.m_xx, &q.m_yy, &q.m_xy, &q.Vxz, &q.Vyz})
            *v = static_cast<float>(*v * fattore);
}

// Goes over the wall's model walls, counts those with found bars and keeps the weakest grid each
// way. The count then decides between the found grids, a refusal and the least bars.
TGriglieEsistentePareteGenerica GriglieEsistentePareteGenerica(const nubrel::TInputMovra& m,
                                                               const checkdata::TParete& parete,
                                                               double copriferro)
{
    TGriglieEsistentePareteGenerica r;
    const int n = parete.Elem.Conta();
    int conFerri = 0;
    // Starting from infinity makes the first readable grid win whatever its size. The two ways are
    // kept apart, so the vertical and the horizontal grid returned may come from different model
    // walls.
    double v = std::numeric_limits<double>::infinity(), h = v;
    // Each way the grid of least area per unit length.
    auto tieni = [&](const TGriglieRilevateParete& g) {
        // Diameter squared over spacing stands for the area per unit length, as the factor pi/4 is
        // common to all the grids. Bars of 12 mm every 20 cm give 7.2 and bars of 14 mm every 25
        // cm give 7.84, so the 12 mm grid is kept although its spacing is closer. Equal values
        // keep the grid met first.
        if (const double u = double(g.FiVerticali) * g.FiVerticali / g.PassoVerticali; u < v)
            v = u, r.Griglie.FiVerticali = g.FiVerticali, r.Griglie.PassoVerticali = g.PassoVerticali;
        if (const double u = double(g.FiOrizzontali) * g.FiOrizzontali / g.PassoOrizzontali; u < h)
            h = u, r.Griglie.FiOrizzontali = g.FiOrizzontali, r.Griglie.PassoOrizzontali = g.PassoOrizzontali;
    };
    bool leggibili = true;
    for (int k = 1; k <= n; ++k) {
        const auto& id = parete.Elem.Id[static_cast<std::size_t>(k)];
        nubrel::TFerriMuro f;
        // A model wall without found bars is not a failure yet: it is simply not counted, and the
        // comparison of the count with n after the loop tells whether the wall is only partly
        // surveyed.
        if (!m.Muri.getFerri(id.LocNum, id.LocPia, f))
            continue;
        ++conFerri;
        const nubrel::TMur w = m.Muri.getMuro(id.LocNum, id.LocPia);
        // The stretch read is the model wall's whole length, from its end points in plan, so a
        // weaker zone anywhere along it counts.
        const double l = std::hypot(double(w.X2) - w.X1, double(w.Y2) - w.Y1);
        TGriglieRilevateParete g;
        if (GriglieRilevateTrattoPareteCA(f, l, 0, l, g))
            tieni(g);
        else
            leggibili = false;
    }
    if (conFerri > 0) {
        // With bars found in two model walls out of three the count is 2 against 3 and the wall is
        // refused. The result is rebuilt from blank because the readable walls have already left
        // their grids in it.
        if (conFerri < n || !leggibili) {
            r = TGriglieEsistentePareteGenerica{};
            r.Codice = CodPareteCAFerriRilevati;
        }
        return r;
    }
    // Reached only when no model wall has found bars. The least bars are laid over the length of
    // the whole wall, not over each model wall as above.
    r.Minime = true;
    const double L = parete.Luce, t = parete.Spess;
    TGriglieRilevateParete g;
    if (!GriglieRilevateTrattoPareteCA(FerriMinimiPareteCA(L, t, copriferro), L, 0, L, g)) {
        // Starting again from blank also clears `Minime`, so a refusal does not claim that the
        // least bars were used.
        r = TGriglieEsistentePareteGenerica{};
        r.Codice = CodLastraGeometria;
        return r;
    }
    tieni(g);
    return r;
}

namespace {

std::string NomeParetePareteGenerica(const checkdata::TParete& p)
{
    return "Parete " + std::to_string(p.Ni) + "-" + std::to_string(p.Nf) + " p." + std::to_string(p.Piano);
}

void ScriviSingleGen(checkdata::TPareteGen& g, std::size_t off, double v)
{
    // Converting a double beyond the range of float is undefined in C++, hence the clamp just
    // below the largest float: 1e300 is stored as 3.4e38. Infinities and values that are not
    // numbers are stored as 0, so a 0 in the block may also stand for a value that could not be
    // computed.
    const float f = std::isfinite(v) ? static_cast<float>(std::clamp(v, -3.4e38, 3.4e38)) : 0.0f;
    g.Set<float>(off, f);
}

// `o` is where the layer begins in the block and the ParGen names are distances from it, so the
// same routine writes the vertical and the horizontal layer.
void ScriviStrato(checkdata::TPareteGen& g, std::size_t o, const TDatiArmaturaPar_Ec2& a)
{
    using namespace ParGen;
    g.Set<uint8_t>(o + Fi, a.DiametroProgetto);
    ScriviSingleGen(g, o + Passo, a.InteraxProgetto);
    ScriviSingleGen(g, o + Ftd, a.ftd_Prog);
    ScriviSingleGen(g, o + RoFtd, a.RoArmMin_da_ftd_Prog);
    ScriviSingleGen(g, o + RoMin, a.RoArmMinNec);
    ScriviSingleGen(g, o + RoEff, a.RoArmEffDisp);
    ScriviSingleGen(g, o + RoMax, a.RoMax);
    ScriviSingleGen(g, o + SigmaS, a.Ver_Armatura.sigmaMax);
    ScriviSingleGen(g, o + SigmaLim, a.Ver_Armatura.sigmaLim);
    ScriviSingleGen(g, o + Coeff, a.Ver_Armatura.coeffSic);
    g.Set<uint8_t>(o + CodFi, a.codiceErrorDiametro);
}

// The bars' origin stands past every field the block keeps, in its
// 921 bytes.
static_assert(ParGen::OrigineBarre >= ParGen::Fcd + sizeof(float) &&
              ParGen::OrigineBarre >= ParGen::Orizz + ParGen::CodFi + 1 &&
              ParGen::OrigineBarre < checkdata::TPareteGen::Dimensione);

void ScriviBloccoGenerico(checkdata::TPareteGen& g, const TDatiOutProgParete_Ec2& out, std::size_t stati,
                          uint8_t origine)
{
    // The block is emptied first, so that no field of an earlier run survives next to the new
    // ones.
    g = checkdata::TPareteGen{};
    g.SetBoolean(checkdata::TPareteGen::Eseguita, true);
    // The codes go into consecutive bytes in the order of the array, so an index into
    // RecordCodiciErrori and an offset from `Codici` mean the same code.
    for (std::size_t k = 0; k < out.RecordCodiciErrori.size(); ++k)
        g.Set<uint8_t>(checkdata::TPareteGen::Codici + k, out.RecordCodiciErrori[k]);
    const auto& p = out.DatiProgettoArmaturaPar_Ec2;
    ScriviStrato(g, ParGen::Vert, p.DatiProgArmaturaVerticale);
    ScriviStrato(g, ParGen::Orizz, p.DatiProgArmaturaOrizzontale);
    const auto& rv = out.RecordVerCapPortante;
    ScriviSingleGen(g, ParGen::SigmaC, rv.T_SigmaC_Max.ValoreCalc);
    ScriviSingleGen(g, ParGen::CoeffC, rv.T_SigmaC_Max.coeffSic);
    // The limit σc was compared with; none when no state compressed it.
    ScriviSingleGen(g, ParGen::Fcd, rv.T_SigmaC_Max.nunCdc >= 0 ? rv.T_SigmaC_Max.ValoreConfronto : 0.0);
    ScriviSingleGen(g, ParGen::Tau, rv.T_Tau_XY_MAx.ValoreCalc);
    ScriviSingleGen(g, ParGen::CoeffTau, rv.T_Tau_XY_MAx.coeffSic);
    ScriviSingleGen(g, ParGen::TauLim, rv.T_Tau_XY_MAx.ValoreConfronto);
    // The counter is held at the largest 32-bit value instead of wrapping round to a small one.
    g.Set<uint32_t>(ParGen::Stati, static_cast<uint32_t>(std::min<std::size_t>(stati, 0xFFFFFFFFu)));
    g.Set<uint8_t>(ParGen::Legature, p.DatiArmLegature.NumLegature_X_mq);
    g.Set<uint8_t>(ParGen::LegFi, p.DatiArmLegature.Diametro);
    g.Set<uint8_t>(ParGen::NonLegate,
                   static_cast<uint8_t>(std::clamp(p.DatiArmLegature.NumBarreNonLegate_ZonaConf, 0, 255)));
    g.Set<uint8_t>(ParGen::OrigineBarre, origine);
}

// Allowable steel stress of the older rules (D.M. 9 January 1996
// §3.1.3): FeB44k 2550 daN/cm², FeB38k 2150.
double TensioneAmmissibileAcciaio(double fyk) { return fyk >= 4300 ? 2550.0 : 2150.0; }

} // namespace

bool VerificaPareteCAGenerica(const TContestoPareti& c, checkdata::TParete& parete, uint8_t InviluppoBase,
                              std::vector<std::string>* messaggi, TDatiOutProgParete_Ec2* uscita)
{
    if (!c.Modello)
        throw vantor::EMovra("Modello non disponibile per la verifica delle pareti");
    const auto& m = *c.Modello;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    // Each check kind in its own block, so that the run's passes at the
    // ultimate, collapse and damage states do not overwrite one another.
    checkdata::TPareteGen& blocco = InviluppoBase == corlin::TV_SLC   ? parete.Ge_slc
                                    : InviluppoBase == corlin::TV_SLV ? parete.Ge_slu
                                                                      : parete.Ge_sld;
    // These three are captured by reference by the closures below, which read them when called:
    // whatever is set before `chiudi` runs is what gets recorded.
    TDatiOutProgParete_Ec2 out;
    std::size_t stati = 0;
    uint8_t origine = ParGen::BarreProgettate;
    auto chiudi = [&]() {
        ScriviBloccoGenerico(blocco, out, stati, origine);
        // One message for each code that is not zero. The three codes that come from the other
        // wall check take their text from its table, the rest from the table of the plate check.
        if (messaggi)
            for (uint8_t cod : out.RecordCodiciErrori)
                if (cod != 0)
                    messaggi->push_back(NomeParetePareteGenerica(parete) + ": " +
                                        (cod == CodPareteCASenzaModello || cod == CodPareteCASollecitazioni ||
                                                 cod == CodPareteCAFerriRilevati
                                             ? TestoCodicePareteCA(cod)
                                             : TestoCodiceLastraParete(cod)));
        if (uscita)
            *uscita = out;
        // The assessment's class of the wall: the one the preferences
        // impose on every wall. The plates' check gives no bending factor
        // or shear ratio of a section to class it by, so without an imposed
        // class the wall stays unclassed (left to its plates' strength).
        if (dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto &&
            parete.TipoElementoPGA == checkdata::TEPGA_Non_Elaborato && c.PreferenzePGA.ClassificazioneImpostaPareti != 0)
            parete.TipoElementoPGA =
                c.PreferenzePGA.ClasseImpostaPareti == 0 ? checkdata::TEPGA_Fragile : checkdata::TEPGA_Duttile;
        // The outcome is asked last, once the block and the class of the wall are stored, so that
        // it is drawn from this run's values. The returned flag is the same outcome, for a refusal
        // as for a full check.
        parete.EsitoVerifica = parete.EsitoVerifiche() ? checkdata::EV_OK : checkdata::EV_KO;
        return parete.EsitoVerifica == checkdata::EV_OK;
    };
    // `da` where the bars refused would have come from: an existing wall
    // refused before its bars are read keeps the origin of the bars it was
    // to be checked on (no bars, nothing designed).
    auto rifiuta = [&](uint8_t codice, uint8_t da = ParGen::BarreProgettate) {
        // Partial results are dropped so that the refusal's code is the only one in the record.
        // `stati` is not reset: a wall refused for its bars still records how many states it had.
        out = TDatiOutProgParete_Ec2{};
        origine = da;
        out.RecordCodiciErrori[checkdata::TPareteGen::byte_Ris_Prog_Vert] = codice;
        return chiudi();
    };
    // The first model wall is read just below for the concrete material, so a wall with no model
    // wall cannot go on.
    if (parete.Elem.Conta() < 1)
        vantor::LanciaRangeError(1, 0, parete.Elem.Conta());
    const auto& id = parete.Elem.Id[1];
    const auto muro = m.Muri.getMuro(id.LocNum, id.LocPia);

    TDAtiInputLastra_Ec2 in;
    // This flag also decides which steel strength is loaded further down: the design strength for
    // limit states, the allowable stress otherwise.
    in.BVerSLimite = dg.Codici.MetodoVerifica == 0;
    in.BTipo_Norm = dg.Codici.Normativa;
    in.BAll_Circ10Apr97 = false;
    in.B_Ver_Capac_Sopp_CombTens = true;
    in.BEffVer_Taglio = c.Preferenze ? static_cast<bool>(c.Preferenze->Slu.PareteCA.EseguiVerTag) : true;
    const bool valutazione = dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    // Under an assessment the bars found on site in the wall are of their
    // own steel, both grids.
    const int acciaioFerri = valutazione ? AcciaioFerriMuroCA(m, id.LocPia, id.LocNum) : 0;
    in.B_TrascuraPrescr_Armatura = checkdata::TrascuraPrescrizioniParete(m.EditorMateriali, c.Preferenze, parete.Piano,
                                                                         muro.NumMateriale, acciaioFerri);
    in.C_ClasseDuct = m.DatiGenModello.getCodiceDuttilita();
    auto& mat = in.Dati_Materiali;
    // A cover that is missing or not positive becomes 3 cm. The least bars of an existing wall are
    // laid with this same value.
    mat.copriferro = parete.Cop > 0 ? parete.Cop : 3.0;
    // The steels and bar limits of the storey's wall preferences; a block
    // left blank (a steel outside 1..10, no largest diameter or spacing)
    // takes the model's first steel and the limits a new preference file
    // holds (10..24 mm, 10..25 cm).
    int nAccO = 1, nAccV = 1;
    checkdata::AcciaiVerificaParete(c.Preferenze, parete.Piano, acciaioFerri, nAccO, nAccV);
    if (c.Preferenze) {
        // The storey is held within 0..51 for the lookup of the limits only; `parete.Piano` itself
        // is unchanged.
        const int piano = std::clamp<int>(parete.Piano, 0, 51);
        const auto& aV = m.EditorMateriali.AcciaioArm(nAccV);
        const auto& aO = m.EditorMateriali.AcciaioArm(nAccO);
        const auto lim = checkdata::PreferenzeArmaturaLivello(*c.Preferenze, {piano}, aV.TipoDaNorm(in.BTipo_Norm),
                                                              aO.TipoDaNorm(in.BTipo_Norm));
        auto copia = [](const checkdata::TDatiArmaturaParete& a, TDatiArmaturaLastra& b) {
            // These two are copied ahead of the test, so they come from the preferences even when
            // the limits are rejected. The four limits are taken or left together: a least
            // diameter of 16 with a largest of 12 leaves also the spacings at their defaults,
            // never a mix of the two sources.
            b.FiSup = a.FiSup;
            b.BEstendiFiMax = a.BEstendiFiMax;
            if (a.FiMaxUtente == 0 || a.FiMinUtente > a.FiMaxUtente || !(a.InteraxMax_Utente > 0) ||
                a.InteraxMin_Utente > a.InteraxMax_Utente)
                return;
            b.FiMinUtente = a.FiMinUtente;
            b.FiMaxUtente = a.FiMaxUtente;
            b.InteraxMin_Utente = a.InteraxMin_Utente;
            b.InteraxMax_Utente = a.InteraxMax_Utente;
        };
        copia(lim.ArmV, mat.ArmaturaVerticale);
        copia(lim.ArmO, mat.ArmaturaOrizzontale);
    }
    const auto& accV = m.EditorMateriali.AcciaioArm(nAccV);
    const auto& accO = m.EditorMateriali.AcciaioArm(nAccO);
    // Each layer reads its own steel. Under allowable stresses the field named `fyd` holds the
    // allowable stress instead: a steel with fyk 4500 gives 2550, one with fyk 3800 gives 2150.
    mat.Dati_RES_ArmaturaVerticale.fyd = in.BVerSLimite ? accV.fyd() : TensioneAmmissibileAcciaio(accV.fyk);
    mat.Dati_RES_ArmaturaOrizz.fyd = in.BVerSLimite ? accO.fyd() : TensioneAmmissibileAcciaio(accO.fyk);
    // A material number outside the table leaves the three concrete strengths at 0. Within it, an
    // Rck of 300 gives an allowable stress of 60 + 150/4 = 97.5 daN/cm², and an Rck not positive
    // gives 0 rather than the 22.5 the formula would return.
    if (muro.NumMateriale >= 1 && muro.NumMateriale <= vantor2::NumMaterialiPerTipo) {
        const auto& cls = m.EditorMateriali.Cls(muro.NumMateriale);
        mat.Dati_RES_Cls.fck = cls.fck;
        mat.Dati_RES_Cls.fcd = cls.fcd;
        // D.M. 9 January 1996 §3.1.3: σc = 60 + (Rck - 150)/4 daN/cm².
        mat.Dati_RES_Cls.SigmaAmm = cls.Rck > 0 ? 60 + (cls.Rck - 150) / 4.0 : 0.0;
    }
    auto& g = in.DatiGeometrici_Input;
    g.NumeroFilofissoIniz = parete.Ni;
    g.NumeroFilofissoFin = parete.Nf;
    g.NumeroImpalcato = parete.Piano;
    g.Spessore = parete.Spess;
    g.LunghezzaBase = parete.Luce;
    g.AltezzaTotale = parete.HTot;
    g.AltezzaElem = parete.H;
    g.ZonaCritica = 0;
    // The flag runs against its name: 0 marks a wall at the base and 1 any other.
    g.Byte_SezioneBase = parete.ElemBase ? 0 : 1;
    g.BTRaveDiCollegamento = 0;

    // The stress states of every plate of the wall's model walls, scaled by
    // the storey's amplification of the actions.
    if (!c.Piastre)
        throw vantor::EMovra("Risultati delle piastre non disponibili: eseguire il calcolo della struttura");
    // The storey indexes the table of storeys, so one above its last entry takes the neutral
    // factor 1 instead of reading past it.
    const double fattore =
        parete.Piano <= nubrel::MaxPiani ? static_cast<double>(dg.Piani[parete.Piano].IncrementoAzioni) : 1.0;
    for (int k = 1; k <= parete.Elem.Conta(); ++k) {
        const auto& ik = parete.Elem.Id[static_cast<std::size_t>(k)];
        const int gruppo = m.Muri.getMuro(ik.LocNum, ik.LocPia).IndiceSef[0];
        // One model wall without a plate group refuses the whole wall, even if the others have
        // results: a check on part of the plates could miss the governing state.
        if (gruppo <= 0)
            return rifiuta(CodPareteCASenzaModello);
        auto s = c.Piastre->StatiPiastra(gruppo, static_cast<corlin::TTipoVerifica>(InviluppoBase));
        // Tested before the states join the list, because comparisons with a value that is not a
        // number are false and a search for the largest stress could pass over it unnoticed.
        for (const auto& q : s)
            for (float v : {q.fxx, q.fyy, q.f_XY, q.m_xx, q.m_yy, q.m_xy, q.Vxz, q.Vyz})
                if (!std::isfinite(v))
                    return rifiuta(CodPareteCASollecitazioni);
        // The factor is applied to this model wall's states alone, before they are appended, so
        // that each state is amplified once.
        AmplificaSollecitazioniPiastraComb(fattore, s);
        in.ArrayCarichi_Las.insert(in.ArrayCarichi_Las.end(), s.begin(), s.end());
    }
    // Set only after the loop, so a wall refused inside it records 0 states.
    stati = in.ArrayCarichi_Las.size();
    // No state: nothing to check the wall on, and an unchecked wall never
    // passes.
    if (stati == 0)
        return rifiuta(CodLastraSenzaRisultati);
    if (valutazione) {
        // An existing wall: checked on the bars it was found with, or on
        // the least the code asks, never on bars designed for its demand.
        const auto esistente = GriglieEsistentePareteGenerica(m, parete, mat.copriferro);
        if (esistente.Codice != 0)
            return rifiuta(esistente.Codice, esistente.Codice == CodPareteCAFerriRilevati ? ParGen::BarreRilevate
                                                                                          : ParGen::BarreMinime);
        // CalcolaArmaturaLastraParete checks the bars it finds in `out`, so both diameters and
        // both spacings have to be there before the call.
        auto& pv = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale;
        auto& po = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaOrizzontale;
        pv.DiametroProgetto = esistente.Griglie.FiVerticali;
        pv.InteraxProgetto = esistente.Griglie.PassoVerticali;
        po.DiametroProgetto = esistente.Griglie.FiOrizzontali;
        po.InteraxProgetto = esistente.Griglie.PassoOrizzontali;
        CalcolaArmaturaLastraParete(in, out);
        origine = esistente.Minime ? ParGen::BarreMinime : ParGen::BarreRilevate;
        // The note is added here and not among the codes, as resting on the least bars does not by
        // itself fail the wall.
        if (esistente.Minime && messaggi)
            messaggi->push_back(NomeParetePareteGenerica(parete) + ": " + NotaFerriMinimiPareteCA());
    } else
        VerificaLastraParetePiastre(in, out);
    // The bars checked (designed, or those of the existing wall) into the
    // wall's bar fields (copies: the record's bar blocks are packed).
    checkdata::TDatiArm av{}, ao{};
    av.DiametroProgetto = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale.DiametroProgetto;
    av.Interax = static_cast<float>(out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale.InteraxProgetto);
    ao.DiametroProgetto = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaOrizzontale.DiametroProgetto;
    ao.Interax = static_cast<float>(out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaOrizzontale.InteraxProgetto);
    parete.Arm_Vert = av;
    parete.Arm_Orizz = ao;
    checkdata::TDatiArmLegature lg{};
    const auto& l = out.DatiProgettoArmaturaPar_Ec2.DatiArmLegature;
    lg.NumLegature_X_mq = l.NumLegature_X_mq;
    lg.Diametro = l.Diametro;
    lg.Interax_Vert_ZonaConf = static_cast<float>(l.Interax_Vert_ZonaConf);
    lg.Interax_Vert_NOTNOTConf = static_cast<float>(l.Interax_Vert_NOTNOTConf);
    // The record keeps this count in one byte, so it is held within 0..255: 300 bars are stored as
    // 255 and not as 44.
    lg.NumBarreNonLegate_ZonaConf = static_cast<uint8_t>(std::clamp(l.NumBarreNonLegate_ZonaConf, 0, 255));
    parete.Arm_Legature = lg;
    return chiudi();
}

} // namespace checks
