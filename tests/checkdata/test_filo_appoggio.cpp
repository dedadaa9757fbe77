// Member end forces at the face of the support, on a cantilever solved by our
// solver, against the statics of the cantilever worked by hand; the column
// load cases built from them; capacity-design shears of an element; the
// run-time rounding; the serviceability records of the section checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

#include "checkdata/sections/URisultatiSezioni.h"
#include "checkdata/preparation/USollecitazioniColonna.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Modelli.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checkdata;

namespace filo_prova {

// Cantilever of 300 cm fixed at node 1 (x = 0), 9 stations 37.5 cm apart:
// G 5 daN/cm along it, Q 1000 daN downward at the tip. Combinations:
// 1) 1.3 G + 1.5 Q; 2) G. Statics at abscissa x:
//   M_G = -5 (300 - x)^2 / 2, |V_G| = 5 (300 - x); M_Q = -1000 (300 - x), |V_Q| = 1000.
const double c13 = 1.3f, c15 = 1.5f; // the coefficients as stored (singles)
double MG(double x) { return -5 * (300 - x) * (300 - x) / 2; }
double MQ(double x) { return -1000 * (300 - x); }
double M1(double x) { return c13 * MG(x) + c15 * MQ(x); }
double VG(double x) { return 5 * (300 - x); }
double V1(double x) { return c13 * VG(x) + c15 * 1000; }
// The face-of-support value: linear between the end station and the next.
double Filo(double e, double v, double x) { return e + (v - e) * x / 37.5; }

class FiloMensola : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace corlin;
        using namespace corlin::prova;
        TSefInput s = Vuoto(2, false);
        s.Azioni[1].Tipo = 1;
        s.Azioni[2].Tipo = 2;
        Nodo(s, 0, 0, 0, true);
        Nodo(s, 300, 0, 0);
        Asta(s, 1, 2);
        s.Aste[1].CarichiGlobali[1].Zi = s.Aste[1].CarichiGlobali[1].Zf = -5;
        s.Nodi[2].Forze[2].Z = -1000;
        calc.setNomeFileCalcolo(FileProva("filo_appoggio.calc"));
        ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
        auto def = std::make_unique<TVetDatiInviluppo>();
        TDatiInviluppo& d = (*def)[0];
        d.PosAzioni = {-1, 1, 2};
        d.NumComb = 2;
        d.C(4, 1, 0) = 1.3f, d.C(4, 2, 0) = 1.5f;
        d.C(4, 1, 1) = 1.0f;
        inv.inizializza(*def, &calc);
        // Vertical loads: G + Q.
        cv = std::make_unique<TDatiInviluppo>();
        cv->PosAzioni = {-1, 1, 2};
        cv->NumComb = 1;
        cv->C(4, 1, 0) = 1.0f, cv->C(4, 2, 0) = 1.0f;
        src.Inv = &inv;
        src.Calc = &calc;
        src.DefinizioneCV = cv.get();
    }
    // The three records of station `s` (1-based).
    void Stazione(int s, TSollAsta& mn, TSollAsta& mx, TSollAsta& v)
    {
        const auto e = inv.GetDiagAsta(1, 0, 4, nullptr, 1.0);
        const auto c = inv.GetDiagAstaUtente(1, 0, *cv, 4, nullptr, 1.0);
        mn = e.Min.Valori[static_cast<std::size_t>(s - 1)];
        mx = e.Max.Valori[static_cast<std::size_t>(s - 1)];
        v = c.Min.Valori[static_cast<std::size_t>(s - 1)];
    }
    corlin::TDatiCalcoloSEF calc;
    corlin::TPreparaDatiInviluppo inv;
    std::unique_ptr<corlin::TDatiInviluppo> cv;
    TSorgentiFiloAppoggio src;
};

const double tolM = 1e-9 * 1e6, tolV = 1e-9 * 1e4;

// The larger and the smaller shear magnitude of the two envelope records.
std::pair<double, double> Tagli(const TSollAsta& a, const TSollAsta& b)
{
    const double x = std::abs(a[PosVa]), y = std::abs(b[PosVa]);
    return {std::max(x, y), std::min(x, y)};
}

TEST_F(FiloMensola, InviluppoEdEstremiDelleCombinazioni)
{
    // Hand enumeration at the fixed end and at station 2: combination 1 gives
    // the minimum moment, combination 2 (G alone) the maximum.
    const auto e = inv.GetDiagAsta(1, 0, 4, nullptr, 1.0);
    for (int s : {1, 2}) {
        const double x = 37.5 * (s - 1);
        const auto i = static_cast<std::size_t>(s - 1);
        EXPECT_NEAR(e.Min.Valori[i][PosMa], M1(x), tolM);
        EXPECT_EQ(e.Min.Combinazioni[i][2], 1);
        EXPECT_NEAR(e.Max.Valori[i][PosMa], MG(x), tolM);
        EXPECT_EQ(e.Max.Combinazioni[i][2], 2);
    }
    // No seismic combination: the per-combination pair holds one list
    // under both names, the combinations as written.
    TElemsAsteVerif el;
    el.Num = 1;
    el.IndSef = {1};
    el.Luci = {300};
    el.AstaNonInv = {1};
    TVetSezVerAste sez(1, std::vector<TSezVerAste>(1));
    sez[0][0].Elem = 1;
    sez[0][0].Xrel = 37.5;
    TCoppiaVetSollAsta coppia;
    InviluppoSollecitazioniAstePrem(inv, calc, el, coppia, 0, 0, 0, sez);
    ASSERT_TRUE(coppia.Prima);
    EXPECT_EQ(coppia.Prima, coppia.Seconda);
    ASSERT_EQ(coppia.Prima->size(), 2u);
    EXPECT_NEAR((*coppia.Prima)[0][PosMa], M1(37.5), tolM);
    EXPECT_NEAR((*coppia.Prima)[1][PosMa], MG(37.5), tolM);
}

TEST_F(FiloMensola, PrimoEstremo)
{
    TSollAsta mn, mx, v;
    Stazione(1, mn, mx, v);
    const TComponentiFilo tutto{true, true, true, false};
    // Support 40 cm wide: the face 20 cm from the node.
    SollecitazioniFiloAppoggioPrimoEstremo(0, src, 300, 9, true, 1, 1, 1, 0, 20, 1, mn, mx, v, tutto);
    EXPECT_NEAR(mn[PosMa], Filo(M1(0), M1(37.5), 20), tolM);
    EXPECT_NEAR(mx[PosMa], Filo(MG(0), MG(37.5), 20), tolM);
    EXPECT_NEAR(v[PosMa], Filo(MG(0) + MQ(0), MG(37.5) + MQ(37.5), 20), tolM);
    // The shear is linear under the distributed load: the face value is the
    // statics at x = 20.
    const auto [grande, piccolo] = Tagli(mn, mx);
    EXPECT_NEAR(grande, V1(20), tolV);
    EXPECT_NEAR(piccolo, VG(20), tolV);
    EXPECT_NEAR(std::abs(v[PosVa]), VG(20) + 1000, tolV);

    // The face at or beyond the next station takes that station's values.
    Stazione(1, mn, mx, v);
    SollecitazioniFiloAppoggioPrimoEstremo(0, src, 300, 9, true, 1, 1, 1, 0, 40, 1, mn, mx, v, tutto);
    EXPECT_NEAR(mn[PosMa], M1(37.5), tolM);

    // No reduction: not the element's first station, x = 0, a support that is
    // not a concrete column, a member of one station; moments only when asked.
    struct Caso {
        int k, s;
        float x;
        int appoggio, n;
    } nulli[] = {{2, 1, 20, 1, 9}, {1, 2, 20, 1, 9}, {1, 1, 0, 1, 9}, {1, 1, 20, 0, 9}, {1, 1, 20, 1, 1}};
    for (const auto& c : nulli) {
        TSollAsta a, b, w;
        Stazione(1, a, b, w);
        const TSollAsta a0 = a;
        SollecitazioniFiloAppoggioPrimoEstremo(0, src, 300, c.n, true, 1, c.k, c.s, 0, c.x, c.appoggio, a, b, w, tutto);
        EXPECT_EQ(a, a0) << c.k << c.s << c.x << c.appoggio << c.n;
    }
    TSollAsta a, b;
    Stazione(1, a, b, v);
    const TSollAsta a0 = a;
    InviluppoSezioneAstaPrimoEstremo(0, src, 300, 9, true, 1, 1, 1, 0, 20, 1, a, b, {false, true, false, false});
    EXPECT_NEAR(a[PosMa], Filo(M1(0), M1(37.5), 20), tolM);
    EXPECT_EQ(a[PosVa], a0[PosVa]);
}

TEST_F(FiloMensola, SecondoEstremoEAstaInvertita)
{
    const TComponentiFilo tutto{true, true, true, false};
    // Free end (station 9) towards station 8, 37.5 cm away; the shear of Q
    // alone grows by the distributed load over the 20 cm.
    TSollAsta mn, mx, v;
    Stazione(9, mn, mx, v);
    SollecitazioniFiloAppoggioSecondoEstremo(0, src, 300, 9, true, 1, 1, 1, 9, 0, 20, 1, mn, mx, v, tutto);
    EXPECT_NEAR(mn[PosMa], Filo(M1(300), M1(262.5), 20), tolM);
    EXPECT_NEAR(Tagli(mn, mx).first, V1(280), tolV); // 1.3 x 5 x 20 + 1.5 x 1000
    // A member running the other way: its last station is the fixed end and
    // the neighbour is station 2.
    Stazione(1, mn, mx, v);
    SollecitazioniFiloAppoggioSecondoEstremo(0, src, 300, 9, false, 1, 1, 1, 9, 0, 20, 1, mn, mx, v, tutto);
    EXPECT_NEAR(mn[PosMa], Filo(M1(0), M1(37.5), 20), tolM);
    // Not the last element, or not its last station: unchanged.
    Stazione(1, mn, mx, v);
    const TSollAsta mn0 = mn;
    SollecitazioniFiloAppoggioSecondoEstremo(0, src, 300, 9, false, 1, 1, 2, 9, 0, 20, 1, mn, mx, v, tutto);
    SollecitazioniFiloAppoggioSecondoEstremo(0, src, 300, 9, false, 1, 1, 1, 8, 0, 20, 1, mn, mx, v, tutto);
    EXPECT_EQ(mn, mn0);
}

TEST_F(FiloMensola, ValutazioneSismicaUnaCombinazione)
{
    // Under an assessment the combination at the index stands for all three
    // records: each moves towards combination 1 at station 2.
    src.Valutazione = true;
    TSollAsta mn, mx, v;
    Stazione(1, mn, mx, v);
    SollecitazioniFiloAppoggioPrimoEstremo(0, src, 300, 9, true, 1, 1, 1, 0, 20, 1, mn, mx, v,
                                           {true, true, true, false});
    EXPECT_NEAR(mn[PosMa], Filo(M1(0), M1(37.5), 20), tolM);
    EXPECT_NEAR(mx[PosMa], Filo(MG(0), M1(37.5), 20), tolM);
    EXPECT_NEAR(v[PosMa], Filo(MG(0) + MQ(0), M1(37.5), 20), tolM);
    // Combination index 1 is combination 2 (G alone).
    Stazione(1, mn, mx, v);
    SollecitazioniFiloAppoggioPrimoEstremo(0, src, 300, 9, true, 1, 1, 1, 1, 20, 1, mn, mx, v,
                                           {true, true, true, false});
    EXPECT_NEAR(mn[PosMa], Filo(M1(0), MG(37.5), 20), tolM);
    // Without the calculation the reduction cannot be made.
    src.Calc = nullptr;
    EXPECT_THROW(SollecitazioniFiloAppoggioPrimoEstremo(0, src, 300, 9, true, 1, 1, 1, 0, 20, 1, mn, mx, v,
                                                        {true, true, true, false}),
                 vantor::EMovra);
}

TEST_F(FiloMensola, CarichiColonnaAlFiloDegliAppoggi)
{
    TElemsAsteVerif el;
    el.Num = 1;
    el.IndSef = {1};
    el.Luci = {300};
    el.NSez = {9};
    el.AstaNonInv = {1};
    TOpzioniSollColonna o;
    o.DefinizioneCV = cv.get();
    TColonnaSollecitazioni col;
    col.SpostaSollTesta = col.SpostaSollPiede = true;
    col.HMaxTraCaTesta = col.HMaxTraCaPiede = 20;
    TCarichiColonna out;
    CalcolaSollecitazioniColonna(&inv, nullptr, o, col, el, {}, out);
    const TCARICHIELEMENTO& slu = out.Slu;
    ASSERT_EQ(slu.size(), 9u);
    // Head: the cases (max Ma, cv Mb), (cv Ma, max Mb), (min Ma, cv Mb), ...
    const auto& t = slu[0];
    EXPECT_FLOAT_EQ(t[0].M1, -std::round(Filo(MG(0), MG(37.5), 20)));
    EXPECT_FLOAT_EQ(t[1].M1, -std::round(Filo(MG(0) + MQ(0), MG(37.5) + MQ(37.5), 20)));
    EXPECT_FLOAT_EQ(t[2].M1, -std::round(Filo(M1(0), M1(37.5), 20)));
    EXPECT_FLOAT_EQ(t[0].V1, std::round(V1(20)));
    // A station inside the piece keeps its own values.
    EXPECT_FLOAT_EQ(slu[1][2].M1, -std::round(M1(37.5)));
    // Foot: the shear at the face.
    EXPECT_FLOAT_EQ(slu[8][0].V1, std::round(V1(280)));
    // Without the face shift the end values stay.
    col.SpostaSollTesta = col.SpostaSollPiede = false;
    CalcolaSollecitazioniColonna(&inv, nullptr, o, col, el, {}, out);
    EXPECT_FLOAT_EQ(out.Slu[0][2].M1, -std::round(M1(0)));
    EXPECT_FLOAT_EQ(out.Slu[8][0].V1, std::round(V1(300)));
}

TEST_F(FiloMensola, EstremiDaSezioniDiVerifica)
{
    TElemsAsteVerif el;
    el.Num = 1;
    el.IndSef = {1};
    el.Luci = {300};
    el.AstaNonInv = {1};
    TVetSezVerAste m{CollocaSezioniColonna(3, {300}, 0, 0, true, {})};
    TRichiesteSezioniColonna r;
    r.CalcestruzzoArmato = true;
    r.PosPermanenti = 1;
    r.PosVariabili = 2;
    RiempiSezioniColonna(inv, calc, el, r, m);
    const TEstremoElemento e{1, 9, true, 300};
    TAzioniEstremi az;
    az.PosPermanenti = 1;
    az.PosVariabili = 2;
    TSollEstremiElemento daSez, daCalc;
    SollecitazioniEstremiElemento(true, &m, 0, src, e, e, 1, az, {}, daSez);
    SollecitazioniEstremiElemento(true, nullptr, 0, src, e, e, 1, az, {}, daCalc);
    for (std::size_t i = 0; i < 30; ++i)
        EXPECT_NEAR(daSez.V[i], daCalc.V[i], 1e-6 * std::max(1.0f, std::abs(daCalc.V[i]))) << i;
    EXPECT_NEAR(daSez.V[0], M1(0), 1);
    EXPECT_NEAR(std::abs(daSez.V[9]), VG(0), 1e-3);
    // The beam's first end moves to the face of a concrete column; with the
    // sections the last end is read at station 1 and stays.
    TFiloAppoggioCampata f;
    f.SpostaSollI = f.SpostaSollF = true;
    f.ConIn = f.ConFi = 40;
    f.PilCaIn = f.PilCaFi = true;
    SollecitazioniEstremiElemento(true, &m, 0, src, e, e, 1, az, f, daSez);
    EXPECT_NEAR(daSez.V[0], Filo(M1(0), M1(37.5), 20), 1);
    EXPECT_NEAR(daSez.V[15], daCalc.V[15], 1e-6);
    // A member inverted at the start of the element, without sections, is
    // read at its last station and not moved.
    const TEstremoElemento ei{1, 9, false, 300};
    TSollEstremiElemento a, b;
    SollecitazioniEstremiElemento(true, nullptr, 0, src, ei, ei, 1, az, {}, a);
    SollecitazioniEstremiElemento(true, nullptr, 0, src, ei, ei, 1, az, f, b);
    EXPECT_EQ(a.V, b.V);
    // An empty section matrix is a range error.
    TVetSezVerAste vuota;
    EXPECT_THROW(SollecitazioniEstremiElemento(true, &vuota, 0, src, e, e, 1, az, {}, a), vantor::ERangeError);
}

// Capacity-design shears of the cantilever as a beam element, NTC 2018
// class B (gamma_Rd = 1.1), psi = 0.3, clear length 300 cm. At the first end
// the permanent shear is 1500 and the variable 1000, so G2 = 1500 + 0.3 x 1000
// = 1800; the envelope shears are 1500 (G) and V1(0) = 3450.
TEST_F(FiloMensola, TaglioGerarchiaElemento)
{
    TDatiGerarchiaElemento g;
    g.Attiva = true;
    g.CodiceNorma = vantor::TNormativa::DM2018;
    g.ClasseDuttilita = 2;
    TElementoGerarchia e;
    e.Trave = true;
    e.Sorgenti = src;
    e.Primo = e.Ultimo = TEstremoElemento{1, 9, true, 300};
    e.Azioni.PosPermanenti = 1;
    e.Azioni.PosVariabili = 2;
    e.Azioni.PsiPrimo = e.Azioni.PsiUltimo = 0.3f;
    e.LuciReali = {300};
    auto tabella = [] { return TTabSollSezioni{{std::vector<double>(8, -1.0), std::vector<double>(8, -1.0)}}; };

    // Resisting moments 500000 at the two ends of the governing pair:
    // 1.1 x (500000 + 500000) / 300 + 1800 = 5466.67 > 3450 governs;
    // the table holds shears in units of 10.
    TTabSollSezioni t = tabella();
    ASSERT_TRUE(CalcolaSollecitazioniSezioniAsta(g, e, u'R', {500000, 0, 0, 500000}, {}, t));
    const double cd = 1.1 * 1e6 / 300 + 1800;
    EXPECT_NEAR(t[0][0][3], -cd * 10, 1e-2);
    EXPECT_NEAR(t[0][0][6], -cd * 10, 1e-2);
    EXPECT_EQ(t[0][0][5], -1.0); // moments untouched

    // Load cases keep the envelope moments: 1.1 x |M1(0)| / 300 + 1800.
    TMatCarichiSezioni c(1, std::vector<TListaCarichiSezione>(2, TListaCarichiSezione(1)));
    c[0][0][0].V1 = 5;
    ASSERT_TRUE(CalcolaSollecitazioniSezioniTrave(g, e, c));
    EXPECT_NEAR(c[0][0][0].V1, 1.1 * std::abs(M1(0)) / 300 + 1800, 1e-2);

    // Not active, or a clear length below 1: nothing changes.
    struct {
        bool attiva;
        float dedurre;
    } nulli[] = {{false, 0}, {true, 299.5f}};
    for (const auto& n : nulli) {
        g.Attiva = n.attiva;
        e.LunghezzaDaDedurre = n.dedurre;
        TTabSollSezioni u = tabella();
        EXPECT_FALSE(CalcolaSollecitazioniSezioniAsta(g, e, u'R', {500000, 0, 0, 500000}, {}, u));
        EXPECT_EQ(u, tabella());
    }
    // The full-length switch ignores the length to deduct.
    g.LunghezzaIntera = true;
    EXPECT_DOUBLE_EQ(LuceNettaElemento(g, e), 300);
}

} // namespace filo_prova

TEST(SollecitazioniSezioni, SimpleRoundTo)
{
    const struct {
        double v;
        int cifra;
        double atteso;
    } casi[] = {{2.5, 0, 3},     {-2.5, 0, -3},  {2.4999, 0, 2}, {-0.4, 0, 0},
                {1250, 2, 1300}, {-1250, 2, -1300}, {1.234, -2, 1.23}, {7, -2, 7}};
    for (const auto& c : casi)
        EXPECT_NEAR(SimpleRoundTo(c.v, c.cifra), c.atteso, 1e-12) << c.v << " " << c.cifra;
    EXPECT_EQ(ArrotondaIntero(-1.5), -2);
}

TEST(RisultatiSezioni, RecordSleEInviluppoBase)
{
    EXPECT_EQ(offsetof(TTensioniSezione_SLE_Elemento, Rapporto), 28u);
    EXPECT_EQ(offsetof(TFessurazione_SLE_Elemento, Rapporto), 20u);
    EXPECT_EQ(sizeof(TCarichiSEZIONE), 32u);
    EXPECT_EQ(sizeof(TSollEstremiElemento), 120u); // 15 singles per end
    EXPECT_EQ(sizeof(corlin::TInviluppoDiagAsta), 3360u);

    // The records reach the column record as their bytes, signs as stored.
    TTensioniSezione_SLE_Elemento t;
    t.N = 10, t.Mx = 20, t.My = 30, t.Rapporto = 0.5f, t.Combinazione = 4;
    TFessurazione_SLE_Elemento f;
    f.N = 1, f.Mx = 2, f.My = 3, f.Rapporto = 0.25f;
    auto rec = std::make_unique<std::array<uint8_t, 618>>();
    TColonnaSLE sle(rec->data());
    TOpzioniSleColonna o;
    o.Luce = 300;
    o.Esegui = {true, false, false};
    std::array<TVetTensioniSezione_SLE, 3> ts{TVetTensioniSezione_SLE(3, {t}), {}, {}};
    SalvaTensioniSleColonna({3}, {300}, ts, o, sle);
    EXPECT_EQ(sle.Get<uint8_t>(TColonnaSLE::Tensioni), 1);
    EXPECT_EQ(sle.Get<float>(TColonnaSLE::Tensioni + 1), -10.0f);
    EXPECT_EQ(sle.Get<float>(TColonnaSLE::Tensioni + 1 + 28), 0.5f);
    EXPECT_EQ(sle.Get<int32_t>(TColonnaSLE::Tensioni + 1 + 32), 4);
    EXPECT_EQ(sle.Get<uint8_t>(TColonnaSLE::Tensioni + TColonnaSLE::DimTens), 0);
    std::array<TVetFessurazione_SLE, 3> fs{TVetFessurazione_SLE(3, {f}), {}, {}};
    SalvaFessurazioniSleColonna({3}, {300}, fs, o, sle);
    EXPECT_EQ(sle.Get<float>(TColonnaSLE::Fessurazioni + 1), 1.0f);
    EXPECT_EQ(sle.Get<float>(TColonnaSLE::Fessurazioni + 1 + 4), -2.0f);
    EXPECT_EQ(sle.Get<float>(TColonnaSLE::Fessurazioni + 1 + 20), 0.25f);

    // The base-envelope switch: kind 5, and the second three singles of a
    // bending record keep their sign.
    auto m = std::make_unique<nubrel::TInputMovra>();
    EXPECT_EQ(SceltaInviluppoBase(*m), 0);
    TMomResELEMENTO r;
    for (std::size_t i = 0; i < 6; ++i)
        r.Set<float>(4 * i, 1.0f);
    std::array<uint8_t, 140> a{};
    CopiaRisultatoSezione(r, *m, a.data());
    float v;
    std::memcpy(&v, a.data() + 12, 4);
    EXPECT_EQ(v, -1.0f);
    m->DatiGenModello.StrutturaDatiGenerali.Opzioni.InviluppoBase = 1;
    EXPECT_EQ(SceltaInviluppoBase(*m), 5);
    CopiaRisultatoSezione(r, *m, a.data());
    std::memcpy(&v, a.data() + 12, 4);
    EXPECT_EQ(v, 1.0f);
    std::memcpy(&v, a.data() + 8, 4);
    EXPECT_EQ(v, -1.0f);
}
