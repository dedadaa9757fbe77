// The check of a floor strip or balcony through the floor module: the floor
// model built from the strip's supports, the module's calculation and
// checks, the outcomes and the stored entry.
#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

#include "checkdata/records/UMaterialiVerifica.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/URegimeDissipativo.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace checkdata {

namespace {

std::string Taglia(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(0, n) : s; }

// Halves go away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
int32_t Arrotonda(double v) { return static_cast<int32_t>(std::lround(v)); }

// A support's left side counts for the span before it, its right side for
// the span after it.
bool LatoSinistroConta(const nubrel::TSolaiATrCont& g, int k) { return k > 1 || g.SbalzoSx.Esiste != 0; }
// With three supports and no cantilevers, the right sides of supports 1 and 2 count and that of
// support 3 is left out. A right cantilever brings it back, because its load sits on that side.
bool LatoDestroConta(const nubrel::TSolaiATrCont& g, int k)
{
    return k < g.NumAppoggi || g.SbalzoDx.Esiste != 0;
}

// The functions that read g.Appoggi call this first. The supports are numbered from 1, so a count
// of at least 1 makes both Appoggi[1] and Appoggi[NumAppoggi] valid to read.
void ControllaAppoggi(const nubrel::TSolaiATrCont& g)
{
    if (g.NumAppoggi < 1 || g.NumAppoggi > nubrel::TSolaiATrCont::MaxAppoggi)
        vantor::LanciaRangeError(g.NumAppoggi, 1, nubrel::TSolaiATrCont::MaxAppoggi);
}

// A connector's measure as the module's 16-bit millimetres; not finite or
// out of the field stops the check rather than wrap.
int16_t MillimetriConnettore(float v)
{
    // The range is tested before rounding, so 32766.6 still fits as 32767. A value that is not
    // finite is reported as -1, because rounding it would give no defined number.
    if (!std::isfinite(v) || v < 0 || v > 32767)
        vantor::LanciaRangeError(std::isfinite(v) ? std::lround(v) : -1L, 0, 32767);
    return static_cast<int16_t>(std::lround(v));
}

// Timber beams under planking and a slab cast on connectors: the beam's
// height as the floor type draws it (cm to mm; without it the module takes
// what the floor's depth leaves under the slab and the planking), the
// planking and the connectors as the floor type gives them.
TGRUFO_Solaio::TLegnoCls LegnoClsDaTipo(const nubrel::TTipoSolaio& tipo)
{
    const auto& w = tipo.LegnoCls;
    TGRUFO_Solaio::TLegnoCls c;
    const float h = tipo.Disegno.AltezzaTravettoLegno * 10;
    // A height of 20 cm becomes 200 mm. A negative or non-finite height becomes 0, which stands
    // for a height not given, so unlike the connector measures it does not stop the check.
    c.AltezzaTrave = std::isfinite(h) ? std::max(0.0f, h) : 0.0f;
    c.SpessoreTavolato = std::isfinite(w.SpessoreTavolato) ? std::max(0.0f, w.SpessoreTavolato) : 0.0f;
    c.InterasseTrasv = MillimetriConnettore(w.InterasseConnTrasv);
    c.InterasseLong = MillimetriConnettore(w.InterasseConnLong);
    c.Diametro = MillimetriConnettore(w.DiamConnettori);
    c.LunghezzaCls = MillimetriConnettore(w.LunghezzaCls);
    c.LunghezzaLegno = MillimetriConnettore(w.LunghezzaLegno);
    // A record with no rows counts as one row. The explicit type is needed because std::max cannot
    // deduce one type from an int literal and a uint8_t.
    c.NumFile = std::max<uint8_t>(1, w.NumFile);
    return c;
}

void RimuoviFile(const std::filesystem::path& p)
{
    // With an error code the removal does not throw on a missing or locked file, so clearing up
    // cannot replace the outcome of the check.
    std::error_code ec;
    std::filesystem::remove(p, ec);
}

} // namespace

// Actions are numbered from 1, so a count of 3 gives 1, 2, 3 and a count of 0 gives an empty list.
std::vector<int> Tpdl_class::GetListaAzioniFisse(int fase, int tipoVerifica) const
{
    const int n = GetNumAzioniFisse(fase, tipoVerifica);
    std::vector<int> l;
    for (int i = 1; i <= n; ++i)
        l.push_back(i);
    return l;
}

// The nodes form one chain in index order: four nodes give the bars {0,1}, {1,2}, {2,3}, and zero
// or one node gives none. Nodes must therefore be added from left to right, as NodiSolaioDaAppoggi
// does.
std::vector<std::array<int, 2>> Tpdl_class::GetIncidenzeAste() const
{
    std::vector<std::array<int, 2>> v;
    for (int i = 0; i + 1 < NumNodi(); ++i)
        v.push_back({i, i + 1});
    return v;
}

TIngombroSolaio Tpdl_class::CalcolaIngombro() const
{
    TIngombroSolaio r;
    for (int i = 0; i < NumNodi(); ++i) {
        const auto p = GetPt(i);
        // The first node sets all four limits. Starting from zeros instead would stretch the box
        // to the origin for a floor that lies wholly away from it. A model with no nodes returns
        // the default box.
        if (i == 0) {
            r = {p[0], p[1], p[0], p[1]};
            continue;
        }
        r.XMin = std::min(r.XMin, p[0]);
        r.YMin = std::min(r.YMin, p[1]);
        r.XMax = std::max(r.XMax, p[0]);
        r.YMax = std::max(r.YMax, p[1]);
    }
    return r;
}

// The base answers let a calculated floor go on to its checks and add no reason to the stored
// message.
bool IModuloSolai::VerificaDisponibile(const Tpdl_class&) const { return true; }
std::string IModuloSolai::MotivoVerificaNonDisponibile(const Tpdl_class&) const { return {}; }
std::vector<std::string> IModuloSolai::MotiviVerifica() const { return {}; }

// The base versions give an empty sheet outline, which passes the point limit, and leave the floor
// record as they receive it.
std::vector<vantor::TPointS> IModuloSolai::Verx_LamGrecata(const nubrel::TSolaio&) { return {}; }
void IModuloSolai::Ombrik_Solaio(TGRUFO_Solaio&, float) {}
void IModuloSolai::Riempe_SezOmbrik_Wood(const nubrel::TSolaio&, TGRUFO_Solaio&) {}

uint8_t ConvertiTipoAzioneUtente(int tipo)
{
    // Type 3 reads the third entry and gives 1, and type 5 gives 4. A type outside 1 to 5 gives
    // 14, the mark by which PreparaCarichiAggiuntiviSolaio drops the action, so 14 must stay out
    // of this table.
    static constexpr uint8_t codici[5] = {0, 5, 1, 2, 4};
    return tipo >= 1 && tipo <= 5 ? codici[tipo - 1] : 14;
}

// Type 7, for example, gives code 4 and number 2. A type not in the table sets both outputs to 0
// and returns false. The number later multiplies the joist width into the width of the floor
// record.
bool CodiceSolaioModulo(uint8_t tipoSolaio, int& codice, int& numero)
{
    struct Riga { uint8_t tipo; int codice, numero; };
    static constexpr Riga righe[] = {{2, 2, 6}, {5, 6, 6}, {6, 3, 4}, {7, 4, 2}, {8, 7, 4}, {10, 8, 1}, {11, 9, 2},
                                     {13, 12, 1}};
    for (const auto& r : righe)
        if (r.tipo == tipoSolaio) {
            codice = r.codice;
            numero = r.numero;
            return true;
        }
    codice = numero = 0;
    return false;
}

void CarichiSolaioDaAppoggi(const nubrel::TSolaiATrCont& g, bool secco, TPDL_DatiGen& d)
{
    ControllaAppoggi(g);
    float g2 = 0, q = 0;
    for (int k = 1; k <= g.NumAppoggi; ++k) {
        const auto& a = g.Appoggi[k];
        // One load has to serve the whole strip, so the largest over the sides that count is kept.
        // Supports with Q of 200, 300 and 250 give 300. The start at 0 means that negative loads
        // never lower the result below zero.
        if (LatoSinistroConta(g, k)) {
            g2 = std::max(g2, a.G2Sx);
            q = std::max(q, a.QSx);
        }
        if (LatoDestroConta(g, k)) {
            g2 = std::max(g2, a.G2Dx);
            q = std::max(q, a.QDx);
        }
    }
    // The cantilever's own service load, where it gives one, in place of
    // its support's outer side.
    float qSbalzi = 0;
    // A Q of 0 on the cantilever means no load of its own: with Q 0 and a support's QSx of 400 the
    // result is 400, while a Q of 250 replaces the 400. The larger of the two cantilevers is kept.
    if (g.SbalzoSx.Esiste != 0)
        qSbalzi = std::max(qSbalzi, g.SbalzoSx.Q != 0 ? g.SbalzoSx.Q : g.Appoggi[1].QSx);
    if (g.SbalzoDx.Esiste != 0)
        qSbalzi = std::max(qSbalzi, g.SbalzoDx.Q != 0 ? g.SbalzoDx.Q : g.Appoggi[g.NumAppoggi].QDx);
    d.QSbalzi = Arrotonda(qSbalzi);
    // The maxima go to the dry or the wet fields, and TySolaio tells which set holds. The
    // cantilever load above is common to both cases.
    if (secco) {
        d.G2Secco = Arrotonda(g2);
        d.QSecco = Arrotonda(q);
        d.TySolaio = 1;
    } else {
        d.G2Umido = Arrotonda(g2);
        d.QUmido = Arrotonda(q);
        d.G2Secco = 0;
        d.TySolaio = 0;
    }
}

// Builds one pair of values per bar in the order left cantilever, spans, right cantilever, which
// is the node order of NodiSolaioDaAppoggi. Three supports and two cantilevers give four pairs.
// The callback takes the support from 1, the action from 0, and true for the left side of the
// support.
std::vector<TPdl_Carichi_Agg> PreparaCarichiAggiuntiviSolaio(
    const nubrel::TSolaiATrCont& g, const std::vector<TAzioneSolaio>& azioni,
    const std::function<std::array<float, 2>(int, int, bool)>& valori)
{
    ControllaAppoggi(g);
    std::vector<TPdl_Carichi_Agg> out;
    for (std::size_t i = 0; i < azioni.size(); ++i) {
        const int a = static_cast<int>(i);
        TPdl_Carichi_Agg c;
        c.Nome = Taglia(azioni[i].Nome, 30);
        c.Tipo = ConvertiTipoAzioneUtente(azioni[i].Tipo);
        c.Durata = azioni[i].Durata;
        if (g.SbalzoSx.Esiste != 0)
            c.Valori.push_back(valori(1, a, true));
        for (int j = 1; j < g.NumAppoggi; ++j) {
            // Span j is bounded by the right side of support j and the left side of support j + 1,
            // and the two are combined component by component into one pair.
            const auto dx = valori(j, a, false), sx = valori(j + 1, a, true);
            std::array<float, 2> v{};
            for (std::size_t k = 0; k < 2; ++k)
                v[k] = static_cast<float>(vantor::Matematica::MaxAbsSgn(dx[k], sx[k]));
            c.Valori.push_back(v);
        }
        if (g.SbalzoDx.Esiste != 0)
            c.Valori.push_back(valori(g.NumAppoggi, a, false));
        out.push_back(std::move(c));
    }
    // An action goes out if its type is unknown or its values are all zero. The test also holds
    // for an empty list, so a lone support without cantilevers keeps no action. Those left move
    // up, so a position in the result is not the action's number in azioni.
    std::erase_if(out, [](const TPdl_Carichi_Agg& c) {
        return c.Tipo == 14 ||
               std::all_of(c.Valori.begin(), c.Valori.end(), [](const auto& v) { return v[0] == 0 && v[1] == 0; });
    });
    return out;
}

void NodiSolaioDaAppoggi(const nubrel::TSolaiATrCont& g, bool secco, Tpdl_class& m)
{
    ControllaAppoggi(g);
    const int vincoloLibero = secco ? 0 : 3;
    // Adds nodes until index n exists. Nodes already in the model are reused and overwritten by
    // the SetPt and SetVincE calls that follow.
    auto nodo = [&](int n) {
        while (m.NumNodi() <= n)
            m.AddNodo();
    };
    // Plan position and elevation of the reference point.
    double xr = g.Appoggi[1].X, yr = g.Appoggi[1].Y, zr = g.Appoggi[1].Z;
    // Index of the next node to write. A left cantilever takes node 0, so support k lands on node
    // k with it and on node k - 1 without it.
    int n = 0;
    if (g.SbalzoSx.Esiste != 0) {
        nodo(0);
        m.SetPt(0, 0, 0);
        m.SetVincE(0, vincoloLibero, 0);
        // The free end lies one cantilever length before the first support,
        // on the line of the supports.
        double ux = 1, uy = 0;
        if (g.NumAppoggi > 1) {
            const double dx = g.Appoggi[2].X - xr, dy = g.Appoggi[2].Y - yr, l = std::hypot(dx, dy);
            // Two supports at the same plan point have no direction, and dividing by a zero
            // distance would spoil the coordinates. The direction then stays along X.
            if (l > 0)
                ux = dx / l, uy = dy / l;
        }
        // Moving the reference point back to the free end makes all distances start there. With a
        // cantilever of 120 and supports at X 0 and 500, the reference is -120 and the supports
        // land at 1200 and 6200. The elevation zr stays that of the first support, so the free end
        // is level with it.
        xr -= ux * g.SbalzoSx.Luce;
        yr -= uy * g.SbalzoSx.Luce;
        n = 1;
    }
    // A lone support gets a restraint code of its own, since no second support shares the load
    // with it.
    const int tipo = g.NumAppoggi == 1 ? 2 : 1;
    double xUltimo = 0, yUltimo = 0;
    for (int k = 1; k <= g.NumAppoggi; ++k, ++n) {
        const auto& a = g.Appoggi[k];
        double d = 0;
        // The distance is measured straight from the reference point and not summed span by span,
        // so the supports are expected to lie on one line and in order.
        vantor::Matematica::Distanza(xr, yr, a.X, a.Y, d);
        nodo(n);
        xUltimo = d * 10;
        yUltimo = (a.Z - zr) * 10;
        m.SetPt(n, xUltimo, yUltimo);
        m.SetVincE(n, tipo, Arrotonda(a.Larghezza * 10));
    }
    if (g.SbalzoDx.Esiste != 0) {
        nodo(n);
        // After the loop n is already the node past the last support. The right free end takes
        // that support's elevation and lies one cantilever length beyond it.
        m.SetPt(n, xUltimo + g.SbalzoDx.Luce * 10, yUltimo);
        m.SetVincE(n, vincoloLibero, 0);
    }
}

TCarichiSbalzoSolaio CarichiSbalzoDaAppoggi(const nubrel::TSolaiATrCont& g, bool sinistro)
{
    ControllaAppoggi(g);
    const auto& sb = sinistro ? g.SbalzoSx : g.SbalzoDx;
    TCarichiSbalzoSolaio c;
    // An absent cantilever returns the default record without reading its loads, so stale values
    // in it cannot stop the check.
    if (sb.Esiste == 0)
        return c;
    // Only finiteness is tested. A zero stays zero here, whereas QSbalzi and the seismic load fall
    // back on the support's outer side.
    auto valore = [](float v) {
        if (!std::isfinite(v))
            throw vantor::EMovra("Carico dello sbalzo del solaio non numerico: verifica non eseguita.");
        return v;
    };
    c.Presente = true;
    c.G1 = valore(sb.G1);
    c.G2 = valore(sb.G2);
    c.Q = valore(sb.Q);
    c.CaricoPunta = valore(sb.CaricoPunta);
    c.MomentoPunta = valore(sb.MomentoPunta);
    return c;
}

int32_t CaricoSismaSbalziDaAppoggi(const nubrel::TSolaiATrCont& g, const TSismaSbalziSolaio& s)
{
    ControllaAppoggi(g);
    // Written as a negation so that a NaN ordinate also returns 0. The second test takes out
    // infinity.
    if (!s.Sismico || !(s.Sv > 0) || !std::isfinite(s.Sv))
        return 0;
    double luceMinima = 0; // cm
    // With the vertical component asked for, the limit stays 0 and a cantilever of any positive
    // length counts. Otherwise the norm sets a least length or rules the load out: under the
    // Eurocodes ag 0.28 gives 0.252 and passes, while ag 0.27 gives 0.243 and returns 0.
    if (!s.ComponenteVerticale) {
        if (s.Norma == vantor::TNormativa::DM2008 || s.Norma == vantor::TNormativa::DM2018)
            luceMinima = 400;
        else if (s.Norma == vantor::TNormativa::Eurocodici && 0.90 * s.ag > 0.25)
            luceMinima = 500;
        else
            return 0;
    }
    double carico = 0;
    for (const bool sinistro : {true, false}) {
        const auto& sb = sinistro ? g.SbalzoSx : g.SbalzoDx;
        // The comparison is strict, so at a limit of 400 a cantilever of exactly 400 cm is left
        // out. A length that is not a number is left out too.
        if (sb.Esiste == 0 || !(sb.Luce > luceMinima))
            continue;
        const auto& a = sinistro ? g.Appoggi[1] : g.Appoggi[g.NumAppoggi];
        // Each load that is 0 on the cantilever is taken from the outer side of its support, one
        // by one, so a cantilever may give its own G2 and still use the support's G1.
        const double g1 = sb.G1 != 0 ? sb.G1 : (sinistro ? a.G1Sx : a.G1Dx);
        const double g2 = sb.G2 != 0 ? sb.G2 : (sinistro ? a.G2Sx : a.G2Dx);
        const double q = sb.Q != 0 ? sb.Q : (sinistro ? a.QSx : a.QDx);
        // With G1 300, G2 200, Q 400 and Psi2 0.3 the weight is 620, and an ordinate Sv of 0.5
        // makes a load of 310. The model holds a single value, so the heavier cantilever decides
        // for both.
        const double peso = g1 + g2 + s.Psi2 * q;
        if (!std::isfinite(peso))
            throw vantor::EMovra("Carico dello sbalzo del solaio non numerico: verifica non eseguita.");
        carico = std::max(carico, s.Sv * peso);
    }
    // Rounded up to the daN/m² the floor module keeps, never below the load
    // but for the float noise of its data (ψ2 0.3 is 0.30000001).
    return static_cast<int32_t>(std::ceil(carico - 1e-4));
}

TSismaSbalziSolaio SismaSbalziModello(const nubrel::TInputMovra& m, int piano)
{
    TSismaSbalziSolaio s;
    const auto& dg = m.DatiGenModello;
    const auto& d = dg.StrutturaDatiGenerali;
    s.Sismico = dg.zonaSismicaPerCalcolo() != 0;
    // The defaults go back with Sismico false, which makes CaricoSismaSbalziDaAppoggi return 0
    // without reading the other fields.
    if (!s.Sismico)
        return s;
    s.Norma = d.Codici.Normativa;
    s.ComponenteVerticale = d.Sito.ComponenteVerticale != 0;
    // Passing 1.0 for g keeps ag and the ordinates as fractions of gravity, the form that the 0.25
    // limit and the product of Sv and weight rely on.
    const auto slv = CurvaVerticaleSlvSolai(m, 1.0);
    s.ag = slv.ag;
    // The plateau lies between TB and TC: sampled finely enough to meet it.
    for (int i = 0; i <= 400; ++i)
        s.Sv = std::max(s.Sv, slv.SaVert(0.01 * i));
    // The floor number is held within the table of uses, so a floor above MaxPiani reads the last
    // entry.
    s.Psi2 = dg.getValDestUso(std::clamp(piano, 0, nubrel::MaxPiani)).Psi2;
    return s;
}

nubrel::TSpettroSito CurvaVerticaleSlvSolai(const nubrel::TInputMovra& m, double g)
{
    const auto& dg = m.DatiGenModello;
    const auto& cod = dg.StrutturaDatiGenerali.Codici;
    std::array<nubrel::TSpettroSito, 4> sp;
    nubrel::TSpettroDM dm;
    dg.getValoriSpettro(true, true, g, sp, dm);
    // The curves come in the order SLV, SLD, SLC, SLO.
    auto slv = sp[0];
    // The regime as the member checks read it with the ductility class:
    // non-dissipative behaviour, or the NTC's non-dissipative class (a
    // floor is no assessment, nor above isolators).
    TDatiRegime reg;
    reg.ComportamentoDissipativo = cod.ComportamentoDissipativo;
    reg.ClasseDuttilita = cod.ClasseDuttilita;
    reg.CodiceNorma = cod.Normativa;
    const bool nonDissipativo = RegimeDissipativoPiano(reg, 0, true) == 0;
    // Applies to a design spectrum only: a factor of 1.5 comes down to 1, and one already below 1
    // is kept.
    if (slv.DiProgetto && nonDissipativo)
        slv.qVert = std::min(slv.qVert, 1.0);
    return slv;
}

// Copies only what both sides have. Coefficients beyond numAzioni or numComb are ignored, and
// missing ones leave d as it was. Actions shift by one because position 0 is reserved, so Coeff[0]
// goes to action 1, while combinations keep their index.
void ConvertiDatiCombSingola(const TDatiCombinazioniSolaio::TTipo& dati, int numAzioni, int numComb,
                             corlin::TDatiInviluppo& d)
{
    // One set of coefficients for every element group of the floor.
    for (std::size_t a = 0; a < dati.Coeff.size() && static_cast<int>(a) < numAzioni; ++a)
        for (std::size_t c = 0; c < dati.Coeff[a].size() && static_cast<int>(c) < numComb; ++c)
            for (int gr = 0; gr < corlin::NumTipiElementoInviluppo; ++gr)
                d.C(gr, static_cast<int>(a) + 1, static_cast<int>(c)) = dati.Coeff[a][c];
}

void MemorizzaRisultatiSolaio(bool striscia, TSolaiTraveContinua* stc, TBalcone* bal, uint8_t esito,
                              const Tpdl_class& m, const TSolaioMemorizzato& dati)
{
    // Only the pointer that matches striscia is used, so the other may be null.
    if (striscia) {
        stc->EsitoVerifica = esito;
        stc->Set_Risultati_Pendrel(m, dati);
    } else {
        bal->EsitoVerifica = esito;
        bal->Set_Risultati_Pendrel(m, dati);
    }
}

// Fills one table entry for each check type listed in tipiVerifica and hands the whole table to
// inv. Types not listed keep their constructed state.
void PreparaInviluppiSolaio(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calcolo, int fase,
                            int numCombAgg, const std::vector<int>& tipiVerifica, const Tpdl_class& m)
{
    // About 7.7 MB: on the heap, and freed on every path by its owner.
    auto vet = std::make_unique<corlin::TVetDatiInviluppo>();
    const TDatiCombinazioniSolaio dati = m.GetDatiCombinazioni(fase);
    for (const int t : tipiVerifica) {
        if (t < 0 || t >= corlin::NumTipiVerifica)
            vantor::LanciaRangeError(t, 0, corlin::NumTipiVerifica - 1);
        const auto& dt = dati.Tipi[static_cast<std::size_t>(t)];
        auto& d = (*vet)[static_cast<std::size_t>(t)];
        const int n = numCombAgg + dt.NumPrime;
        // The limit is strict because position 0 is taken: with n actions the table uses positions
        // 0 to n.
        if (n < 0 || n >= corlin::MaxAzioniSef)
            vantor::LanciaRangeError(n, 0, corlin::MaxAzioniSef - 1);
        // Position 0 holds -1 and the others map to themselves, so n = 3 gives {-1, 1, 2, 3}.
        d.PosAzioni.assign(1, -1);
        for (int i = 1; i <= n; ++i)
            d.PosAzioni.push_back(i);
        // Fixed combinations and the user's share one table, whose full size is allowed. The count
        // is checked before the coefficients are copied, since it bounds the columns written.
        d.NumComb = m.GetNumCombinazioniFisse(fase, t) + dt.NumUtente;
        if (d.NumComb < 0 || d.NumComb > corlin::MaxCombinazioni)
            vantor::LanciaRangeError(d.NumComb, 0, corlin::MaxCombinazioni);
        ConvertiDatiCombSingola(dt, n, d.NumComb, d);
    }
    inv.inizializza(*vet, &calcolo);
}

// Runs in a fixed order: general data, floor record, loads, materials and nodes, then calculation,
// envelopes, checks and storing. The calculation needs the finished model, and the checks need the
// envelopes. A failed calculation skips to storing, while an exception leaves before it.
void CalcolaVerificaSolaioTraveContinua(bool striscia, TSolaiTraveContinua* stc, TBalcone* bal,
                                        const nubrel::TInputMovra& modello, const TPreferenzeVerifiche& pref,
                                        const nubrel::TSolaiATrCont& g, bool visualizza, IModuloSolai& modulo,
                                        const std::filesystem::path& cartella,
                                        const std::function<void(std::function<void()>)>& memorizza)
{
    if ((striscia && stc == nullptr) || (!striscia && bal == nullptr))
        throw vantor::ESituazioneNonPrevista("elemento corrente assente");
    const int piano = striscia ? stc->Piano : bal->Piano;
    if (piano < 0 || piano > 51)
        vantor::LanciaRangeError(piano, 0, 51);
    const std::string titolo =
        striscia ? "Schema STC " + std::to_string(stc->NumSchema) : "Schema Balcone " + std::to_string(bal->NumSchema);
    const int numTipo = striscia ? stc->NumMaterSolaio : bal->NumMaterSolaio;
    const bool secco = striscia ? stc->SolaioASecco() : bal->SolaioASecco();
    const int consol = striscia ? stc->NumTipoConsol : 0;
    const nubrel::TTipoSolaio tipo = modello.DatiGenModello.getTipoSolaio(numTipo);
    const uint8_t tipoSolaio = tipo.Solaio.Tipo;
    ControllaAppoggi(g);

    // General data.
    auto m = modulo.CreaModello();
    m->Clear();
    // This is a working copy. What is set in d reaches the model only through SetDatiGen, after
    // the strengthening case has had its chance to switch checks off.
    TPDL_DatiGen d = m->GetDatiGen();
    d.Nome = Taglia(titolo, 30);
    CarichiSolaioDaAppoggi(g, secco, d);
    d.GammaG1Sfav = 1.3f, d.GammaG1Fav = 1.0f, d.GammaG2Sfav = 1.5f, d.GammaG2Fav = 0, d.GammaQSfav = 1.5f,
    d.GammaQFav = 0;
    d.LarghezzaAppoggio1 = g.Appoggi[1].Larghezza;
    d.QuotaAppoggio1 = g.Appoggi[1].Z;
    const auto& cop = modello.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri;
    // A cover of 2.5 becomes 25, and a negative one becomes 0.
    d.Copriferro = std::max(0, Arrotonda(cop[2] * 10));
    d.NumMaxFerri = 8, d.LunghezzaAncoraggio = 50.0f, d.CoefMinimoArm = 2.0f, d.PercMinTaglio = 0.3f,
    d.PercMinRipartizione = 0.2f;
    const auto& sp = pref.Sle.Stc_Pendrel;
    d.PresSagomati = sp.PresSagomati;
    d.Fase1_Def_Esegui = sp.Fase1_Def_Esegui;
    d.Fase1_Def_Freccia = sp.Fase1_Def_Freccia;
    // Only these floor types take the three deflection sets of the second phase, in the order
    // Carat, Freq, Perm. The others keep what the new model holds.
    if (tipoSolaio == 2 || tipoSolaio == 6 || tipoSolaio == 7 || tipoSolaio == 13) {
        const TPendrelCond* c[3] = {&sp.Carat, &sp.Freq, &sp.Perm};
        for (std::size_t i = 0; i < 3; ++i) {
            d.Fase2_Def_Esegui[i] = c[i]->Fase2_Def_Esegui;
            d.Fase2_Def_Freccia[i] = c[i]->Fase2_Def_Freccia;
            d.Fase2_Def_Freccia_Sbalzi[i] = c[i]->Fase2_Def_Freccia_Sbalzi;
        }
    }
    const auto& stcPref = pref.Slu.Stc;
    // The pointer stays null for types without such a set of preferences. Type 10 then takes the
    // timber preferences, and the remaining types keep the model's own values.
    const TPreferenzeVerifiche_Slu_Stc_Acc* acc = tipoSolaio == 5 ? &stcPref.Acc_Lam_Gre
                                                  : tipoSolaio == 8 ? &stcPref.Acc_Pro_Aff
                                                  : tipoSolaio == 11 ? &stcPref.Acc_Putr_Tav
                                                                     : nullptr;
    if (acc != nullptr) {
        d.Res = {acc->Res.Rara, acc->Res.Freq, acc->Res.Perm};
        d.Def = {acc->Def.Rara, acc->Def.Freq, acc->Def.Perm};
        // The four places depend on the branch: here the first two are Umax and Uvar, while the
        // timber branch fills three with Ui, Ufn and Uf. Places not used are set to 0.
        d.LimitiCampata = {acc->Def.Campata.Umax, acc->Def.Campata.Uvar, 0, 0};
        d.LimitiSbalzo = {acc->Def.Sbalzo.Umax, acc->Def.Sbalzo.Uvar, 0, 0};
        d.Controfreccia = static_cast<float>(acc->Def.Campata.Controfreccia);
    } else if (tipoSolaio == 10) {
        const auto& l = stcPref.Legno;
        d.Res = {l.Res.Rara, l.Res.Freq, l.Res.Perm};
        d.Def = {l.Def.Rara, l.Def.Freq, l.Def.Perm};
        d.LimitiCampata = {l.Def.Campata.Ui, l.Def.Campata.Ufn, l.Def.Campata.Uf, 0};
        d.LimitiSbalzo = {l.Def.Sbalzo.Ui, l.Def.Sbalzo.Ufn, l.Def.Sbalzo.Uf, 0};
        d.Controfreccia = static_cast<float>(l.Def.Campata.Controfreccia);
        d.TipoControllo = d.TipoControllo2 = l.Def.TipoControllo;
    }
    // The type of a cantilever that does not exist is not read, and with no cantilever the value
    // is 0.
    int32_t tipoMax = 0;
    if (g.SbalzoSx.Esiste != 0)
        tipoMax = std::max(tipoMax, g.SbalzoSx.TipoSolaio);
    if (g.SbalzoDx.Esiste != 0)
        tipoMax = std::max(tipoMax, g.SbalzoDx.TipoSolaio);
    d.TipoSolaioMax = tipoMax;
    d.CaricoSismaSbalzi = CaricoSismaSbalziDaAppoggi(g, SismaSbalziModello(modello, piano));

    // Floor record.
    TGRUFO_Solaio s;
    s.Secco = secco;
    // The return value is not used: a type missing from the table goes on with code and number 0.
    CodiceSolaioModulo(tipoSolaio, s.CodiceTipo, s.Numero);
    s.Tipologia = tipo.Solaio;
    s.Rinforzo = tipo.Rinforzo;
    switch (tipoSolaio) {
    case 2:
    case 5:
        s.Lamiera = modulo.Verx_LamGrecata(tipo.Solaio);
        // The outline is checked against its limit before the drawing step receives the record.
        if (s.Lamiera.size() > MaxPuntiLamiera)
            vantor::LanciaRangeError(static_cast<long long>(s.Lamiera.size()), 0, MaxPuntiLamiera);
        s.CodicePosizioneProfilo = 23;
        modulo.Ombrik_Solaio(s, 2500);
        break;
    case 8: s.CodicePosizioneProfilo = 24; break;
    case 10: modulo.Riempe_SezOmbrik_Wood(tipo.Solaio, s); break;
    case 13: s.LegnoCls = LegnoClsDaTipo(tipo); break;
    default: break;
    }
    // Type 6 has number 4, so a joist width of 12 gives 48. Type 10 takes the width of one beam,
    // and types 2 and 5 keep the record's default.
    if (tipoSolaio == 10)
        s.Larghezza = tipo.Solaio.LarghezzaTravetto;
    else if (tipoSolaio == 6 || tipoSolaio == 7 || tipoSolaio == 8 || tipoSolaio == 11 || tipoSolaio == 13)
        s.Larghezza = static_cast<float>(s.Numero) * tipo.Solaio.LarghezzaTravetto;
    if (consol >= 1) {
        // Replaces the code from the table. The wet branch further down tests this code, so a
        // strengthened dry strip goes through both the dry check and the module's own. Balconies
        // have consol 0 and never come here.
        s.CodiceTipo = CodiceSolaioConsolidato;
        s.ConsolidamentoPresente = true;
        // Strengthened strips are checked by the floor module's own
        // strengthening rules: the dry and deflection switches do not apply.
        d.Fase1_Def_Esegui = false;
        d.Def = {};
        d.Res = {};
    }
    m->SetDatiGen(d);
    m->SetSolaio(s);

    // Added loads: the model's user actions. The supports carry no
    // per-action values, so each action gets zero pairs and is left out
    // unless the floor module adds its own.
    std::vector<TAzioneSolaio> azioni;
    const auto& au = modello.DatiGenModello.StrutturaDatiGenerali.Azioni;
    // The action tables are numbered from 1, while azioni starts at 0, so user action 1 becomes
    // azioni[0].
    for (int i = 1; i <= au.NumAzioniUtente; ++i)
        azioni.push_back({au.Nomi[i], au.Tipi[i], au.DurataLegno[i]});
    m->SetCarichi_Agg(PreparaCarichiAggiuntiviSolaio(g, azioni, [](int, int, bool) { return std::array<float, 2>{}; }));

    // Materials.
    TMaterialiSolaio mat;
    // A topping cast on a strengthened timber floor is of the
    // strengthening's own concrete.
    const bool getto = consol >= 1 && tipo.Rinforzo.Tipo == 22 && tipo.Rinforzo.NumMat >= 1;
    // Both numbers are needed whatever the floor type, and one outside 1 to 10 stops the check
    // before any material is read.
    const int iCls = getto ? tipo.Rinforzo.NumMat : tipo.Solaio.NumMatCls, iAcc = tipo.Solaio.NumMatAcc;
    if (iCls < 1 || iCls > 10)
        vantor::LanciaRangeError(iCls, 1, 10);
    if (iAcc < 1 || iAcc > 10)
        vantor::LanciaRangeError(iAcc, 1, 10);
    const auto& cls = modello.EditorMateriali.Cls(iCls);
    mat.ClsClasse = cls.Rck;
    mat.Clsfck = cls.fck;
    const auto& carp = modello.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, iAcc);
    // One value other than zero is enough to count the steel as defined. An empty record leaves
    // the flag false and is not converted.
    mat.AcciaioDefinito = carp.fk != 0 || carp.fk2 != 0 || carp.E != 0;
    if (mat.AcciaioDefinito)
        DefinisciAcciaioDaMateriale(carp, iAcc, mat.Acciaio);
    if (tipoSolaio == 13 || tipoSolaio == 10 || consol >= 1) {
        // The beams' and the planking's timber as the member checks define
        // them (timber floors, strengthened or composite); a record that
        // cannot define one stops the check with its reason.
        auto legno = [&](uint8_t n, bool& definito, TMaterialeLegnoVerifica& l) {
            // Number 0 means no timber chosen: the flag is not raised, and the check goes on
            // without that material.
            if (n < 1)
                return;
            if (n > vantor2::NumMaterialiPerTipo)
                vantor::LanciaRangeError(n, 0, vantor2::NumMaterialiPerTipo);
            DefinisciLegnoUnione(modello.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, n),
                                 modello.EditorMateriali.ClassificazioneLegno(n), n, l);
            definito = true;
        };
        legno(tipo.LegnoCls.NumLegnoTravi, mat.LegnoDefinito1, mat.Legno1);
        legno(tipo.LegnoCls.NumLegnoTavolato, mat.LegnoDefinito2, mat.Legno2);
    }
    m->SetMateriali(mat);

    // Nodes.
    NodiSolaioDaAppoggi(g, secco, *m);
    // The cantilevers' own loads: without them a balcony would be checked
    // under the strip's distributed loads alone, its parapet left out.
    m->SetCarichiSbalzi(CarichiSbalzoDaAppoggi(g, true), CarichiSbalzoDaAppoggi(g, false));

    // Calculation.
    m->ClearCombinazioni();
    // The names are the same for each run, so the folder must not be shared by two checks running
    // at once.
    const auto file1 = cartella / "locDC1.calc", file2 = cartella / "locDC2.calc";
    corlin::TDatiCalcoloSEF calc1, calc2;
    calc1.setNomeFileCalcolo(file1.string());
    corlin::TPreparaDatiInviluppo inv1, inv2;
    if (!secco)
        calc2.setNomeFileCalcolo(file2.string());
    TSolaioMemorizzato dati;
    // Both start at 1, the value a passed dry check also gives, so a branch that does not run
    // leaves its starting value for EsitoElementoSolaio to combine with the other.
    uint8_t esitoSecco = 1, esitoModulo = 1;
    const bool calcolato = modulo.EseguiCalcolo(*m, dati.Messaggio, &calc1, secco ? nullptr : &calc2);
    // The module is asked whether it can check only once the calculation has succeeded. The two
    // flags give three cases: not calculated, calculated but not checkable, and checkable.
    const bool verificabile = calcolato && modulo.VerificaDisponibile(*m);
    if (calcolato && !verificabile) {
        if (const auto motivo = modulo.MotivoVerificaNonDisponibile(*m); !motivo.empty())
            dati.Messaggio = dati.Messaggio.empty() ? motivo : dati.Messaggio + " " + motivo;
        RimuoviFile(file1);
        RimuoviFile(file2);
    }
    if (verificabile) {
        // Envelopes.
        auto maxFisse = [&](int fase, std::initializer_list<int> tipi) {
            int n = 0;
            for (int t : tipi)
                n = std::max(n, m->GetNumAzioniFisse(fase, t));
            return n;
        };
        if (!secco) {
            // maxFisse takes the largest number of fixed actions among the types of a phase, so
            // they share one count. With 5 for one type and 3 for another, both entries use 5 plus
            // their own NumPrime.
            PreparaInviluppiSolaio(inv1, calc1, 0, maxFisse(0, {7, 0}), {0, 7}, *m);
            PreparaInviluppiSolaio(inv2, calc2, 1, maxFisse(1, {4, 3, 2, 0}), {0, 2, 3, 4}, *m);
        } else {
            PreparaInviluppiSolaio(inv1, calc1, 0, maxFisse(0, {4, 3, 2, 0}), {0, 2, 3, 4}, *m);
        }
        // The user's last state of the floor module, when one is stored.
        if (visualizza && (striscia ? stc->IndStream : bal->IndStream) >= 0) {
            // The stored entry's note is of the run that stored it (and of
            // what its reading rebuilt): this run writes its own.
            const std::string nota = dati.Messaggio;
            if (striscia)
                stc->get_Risultati_Pendrel(*m, dati);
            else
                bal->get_Risultati_Pendrel(*m, dati);
            dati.Messaggio = nota;
            // The module edits no cantilever load: the structure's, which
            // the envelopes above were calculated with, hold over the
            // stored ones (none in an entry written before they were kept).
            m->SetCarichiSbalzi(CarichiSbalzoDaAppoggi(g, true), CarichiSbalzoDaAppoggi(g, false));
        }
        // Dry floor.
        if (secco) {
            const auto lavoro = std::filesystem::temp_directory_path() / "pendrel.ver";
            // Removed before the check so that it does not start from a file left by an earlier
            // run, and again afterwards.
            RimuoviFile(lavoro);
            esitoSecco = modulo.Verifica_PDLSecco(lavoro, *m, dati, visualizza, inv1, calc1) ? 1 : 3;
            RimuoviFile(lavoro);
            // Known only now, since it depends on whether the dry check filled the steel results.
            if (striscia)
                stc->SolaioInAcciaio = !dati.RisAcciaio.empty();
        }
        // Wet or strengthened floor.
        if (!secco || m->CodiceTipoSolaio() == CodiceSolaioConsolidato) {
            // A dry floor has no second phase, so its second envelope is passed as null and never
            // prepared.
            modulo.EseguiVerifica(*m, &inv1, secco ? nullptr : &inv2, dati.Output);
            // Stays 1 when no window is shown. Only a window result of 2 raises the flag passed to
            // EsitoCodiciVerificaSolaio.
            int risultato = 1;
            if (visualizza)
                risultato = modulo.Showmodal("Verifica - " + titolo);
            dati.Codici = dati.Output.Codici;
            // A check the floor's data leave undone says why beside its
            // codes, so the stored entry and the report keep it.
            for (const auto& motivo : modulo.MotiviVerifica())
                dati.Messaggio = dati.Messaggio.empty() ? motivo : dati.Messaggio + " " + motivo;
            esitoModulo = EsitoCodiciVerificaSolaio(dati.Codici, risultato == 2);
        }
        // Outcomes.
        if (striscia)
            EsitiCampateSolaio(secco, dati, stc->NAste, *stc);
        // The files go only after the checks, because the envelopes and the dry check work with
        // calculation data tied to them.
        RimuoviFile(file1);
        RimuoviFile(file2);
    }
    // Store: a floor the module calculated but does not check stays not
    // checked.
    const uint8_t esito = !calcolato       ? static_cast<uint8_t>(EV_KO)
                          : !verificabile ? static_cast<uint8_t>(EV_None)
                                          : EsitoElementoSolaio(esitoSecco, esitoModulo);
    // Without a callback the results are stored at once. The model is cleared only afterwards,
    // since storing reads it.
    if (!memorizza) {
        MemorizzaRisultatiSolaio(striscia, stc, bal, esito, *m, dati);
        m->ClearAll();
        return;
    }
    (striscia ? stc->EsitoVerifica : bal->EsitoVerifica) = esito;
    // The callback may run after this function has returned, so the model and results move into
    // shared owners. Shared ones are needed because std::function must be able to copy what it
    // holds. From here on m and dati are spent.
    std::shared_ptr<Tpdl_class> mod(std::move(m));
    auto memo = std::make_shared<TSolaioMemorizzato>(std::move(dati));
    // The element is captured as a plain pointer, so the strip or balcony must outlive the
    // callback. Its outcome is already set, while the detailed results arrive when the callback
    // runs.
    memorizza([striscia, stc, bal, esito, mod, memo] {
        MemorizzaRisultatiSolaio(striscia, stc, bal, esito, *mod, *memo);
        mod->ClearAll();
    });
}

} // namespace checkdata
