// The FRP and steel-strap cross-sections of a beam and a column read from
// the model's strengthening records: the wraps, sheets and angles as the
// record gives them, the table of the longitudinal sheets with the widths,
// lengths and layers the bending check takes, the transverse table, the
// material legend; measured extent = drawn extent; both pass the DXF
// check. Expected values: tests/drawings/riferimenti/rinforzi_frp.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "drawings/UDxfConsolidamenti.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFaseRinforziFRP.h"
#include "drawings/rinforzi/UGraficizz_SezioneFRP.h"
#include "drawings/rinforzi/UGraficizzazione_FRP.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor2/Tipologie.h"
#include "support/ControlloDxf.h"

namespace rinforzi_frp_test {

namespace fs = std::filesystem;
using namespace drawings;
using namespace drawings::rinforzi;
using nubrel::TRecordFrp;

// A 30 x 50 beam from (0, 0, 300) to (800, 0, 300) on storey 1 and a
// 40 x 40 column from (0, 0, 0) up to (0, 0, 300).
struct TModelloSezFrp {
    nubrel::TInputMovra m;
    int trave = 0, colonna = 0;
    TModelloSezFrp()
    {
        m.AggiungiFiloFisso(0, 0);
        m.AggiungiFiloFisso(800, 0);
        for (int s = 0; s <= 1; ++s)
            for (const float x : {0.0f, 800.0f}) {
                nubrel::TNodo n;
                n.X = x, n.Y = 0, n.Z = 300.0f * static_cast<float>(s);
                m.GestioneNodi.Inserisci(s, n, 0, true);
            }
        auto sezione = [&](float b, float h) {
            vantor2::TSezione st;
            st.Forma = 'R';
            st.Nome = "R" + std::to_string(static_cast<int>(b)) + "x" + std::to_string(static_cast<int>(h));
            st.NumMateriale = 1;
            st.D[1] = b, st.D[2] = h;
            return m.AggiungiTipologia(st);
        };
        const int t3050 = sezione(30, 50), t4040 = sezione(40, 40);
        nubrel::TElementoAsta b;
        b.Asta.Filo1 = 1, b.Asta.Piano1 = 1, b.Asta.Filo2 = 2, b.Asta.Piano2 = 1;
        b.Asta.TipoAsta = nubrel::TTipoAsta::Trave;
        b.Asta.Sezione = static_cast<int16_t>(t3050);
        trave = m.GestioneAste.Inserisci(1, b, 0, true);
        nubrel::TElementoAsta c;
        c.Asta.Filo1 = 1, c.Asta.Piano1 = 0, c.Asta.Filo2 = 1, c.Asta.Piano2 = 1;
        c.Asta.TipoAsta = nubrel::TTipoAsta::Pilastro;
        c.Asta.Sezione = static_cast<int16_t>(t4040);
        colonna = m.GestioneAste.Inserisci(1, c, 0, true);
        auto& f = m.EditorMateriali.Frp(1);
        f.Nome = "CFRP";
        f.Ef = 230, f.EpsFk = 15, f.Efd = 230;
        m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1).Nome = "S275";
    }
    int Glob(int num) const { return m.GestioneAste.getIdGlobale(1, num); }
    void Assegna(int num, const TRecordFrp& r) { m.GestioneAste.MutElem(1, num).Asta.IdFrp = m.AggiungiFrp(r); }
};

void ZonaSezFrp(TRecordFrp& r, std::size_t z, float estensione, int32_t numero, float larghezza, float spessore)
{
    r.Byte.Set<uint8_t>(z, 1);
    r.Byte.Set<float>(z + 1, estensione);
    r.Byte.Set<int32_t>(z + 5, numero);
    r.Byte.Set<float>(z + 9, larghezza);
    r.Byte.Set<uint8_t>(z + 13, 1);
    r.Byte.Set<float>(z + 14, spessore);
}

// Beam: strips (flag 1), CFRP 1, kind 3, U under the bottom; FTI and FTF
// 12.5 % with 5 strips 10 wide; bottom sheets 20 wide, 2 layers 0.165 over
// 37.5 / 25 / 37.5 %; anchorage 5 at end I.
TRecordFrp RecordTraveFrp()
{
    TRecordFrp r;
    r.Imposta(1, 1, 3, 3, 0);
    ZonaSezFrp(r, 8, 12.5f, 5, 10, 0.165f);
    ZonaSezFrp(r, 130, 12.5f, 5, 10, 0.165f);
    r.Byte.Set<float>(694, 20);
    const float ext[3] = {37.5f, 25, 37.5f};
    for (int k = 0; k < 3; ++k) {
        const std::size_t o = 698 + 110 * static_cast<std::size_t>(k);
        r.Byte.Set<uint8_t>(o, 1);
        r.Byte.Set<float>(o + 1, ext[k]);
        r.Byte.Set<uint8_t>(o + 5, 2);
        r.Byte.Set<float>(o + 6, 0.165f);
    }
    r.Byte.Set<float>(1254, 5);
    return r;
}

// Column: steel straps (class 2, kind 6, steel 1), head and foot zones of
// 20 % with 4 straps 5 wide, 5 mm thick; corner angles with 5 cm legs.
TRecordFrp RecordPilastroAcciaio()
{
    TRecordFrp r;
    r.Imposta(1, 1, 6, 0, 2);
    ZonaSezFrp(r, 8, 20, 4, 5, 5);
    ZonaSezFrp(r, 130, 20, 4, 5, 5);
    r.Byte.Set<uint8_t>(374, 1);
    r.Byte.Set<float>(383, 5);
    r.Byte.Set<uint8_t>(387, 1);
    r.Byte.Set<float>(388, 5);
    return r;
}

std::vector<std::string> TestiSezFrp(const TDisegnoConsolidamento& d)
{
    std::vector<std::string> t;
    for (const auto& x : d.Testi) t.push_back(x.Testo);
    return t;
}
bool HaTestoSezFrp(const std::vector<std::string>& t, const std::string& s)
{
    return std::find(t.begin(), t.end(), s) != t.end();
}
const TPoliConsolidamento* PrimaSuLivello(const TDisegnoConsolidamento& d, checkdata::TGestDatLayer l)
{
    for (const auto& p : d.Polilinee)
        if (p.Livello == l) return &p;
    return nullptr;
}

TEST(RinforziSezioneFrp, RettangoloMisuratoComeDisegnato)
{
    TSezioneTipoFRP s;
    s.D[1] = 30, s.D[6] = 50;
    TParametriSezioneFRP p;
    p.X = 100;
    const auto misura = DisegnaSezioneRinforzata(nullptr, s, p);
    TDisegnoConsolidamento d;
    const auto disegno = DisegnaSezioneRinforzata(&d, s, p);
    const float atteso[4] = {0, -5, 35, 50};
    const float v[4] = {misura.Min.X, misura.Min.Y, misura.Max.X, misura.Max.Y};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], atteso[i], 1e-4);
    // The drawn outline and chains span the same box, moved to x = 100.
    TIngombroFRP dis;
    for (const auto& q : d.Polilinee)
        for (const auto& pt : q.Punti) dis.Allarga(pt);
    for (const auto& q : d.Quote) dis.Allarga(q.P1), dis.Allarga(q.P2);
    EXPECT_NEAR(dis.Min.X - 100, misura.Min.X, 0.1);
    EXPECT_NEAR(dis.Max.X - 100, misura.Max.X, 0.1);
    EXPECT_NEAR(dis.Min.Y, misura.Min.Y, 0.1);
    EXPECT_NEAR(dis.Max.Y, misura.Max.Y, 0.1);
    ASSERT_EQ(d.Quote.size(), 2u);
    EXPECT_EQ(d.Quote[0].Testo, "30");
    EXPECT_EQ(d.Quote[1].Testo, "50");
    EXPECT_NEAR(d.Quote[1].P1.X, 135, 1e-4);
    (void)disegno;
}

TEST(RinforziSezioneFrp, TraveConLamineEFasceU)
{
    TModelloSezFrp f;
    const auto r = RecordTraveFrp();
    f.Assegna(f.trave, r);
    const auto v = SezioneFrpTraveModello(f.m, f.Glob(f.trave));
    ASSERT_TRUE(v.Errore.empty()) << v.Errore;
    // The U wrap under the bottom on the FRP shear layer, up to the top face.
    const auto* u = PrimaSuLivello(v.Disegno, checkdata::GDL_LIV_RinforzoFRP_Taglio);
    ASSERT_NE(u, nullptr);
    const float ux[9] = {0, 0, 30, 30, 31, 31, -1, -1, 0}, uy[9] = {50, 0, 0, 50, 50, -1, -1, 50, 50};
    ASSERT_EQ(u->Punti.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(u->Punti[i].X, ux[i], 1e-4);
        EXPECT_NEAR(u->Punti[i].Y, uy[i], 1e-4);
    }
    // The bottom sheet, 20 wide, centred under the bottom face.
    const auto* l = PrimaSuLivello(v.Disegno, checkdata::GDL_LIV_RinforzoFRP_Long);
    ASSERT_NE(l, nullptr);
    const float lx[4] = {5, 25, 25, 5};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(l->Punti[i].X, lx[i], 1e-4);
    // Table rows = the record's zones, their lengths chaining to the span.
    ASSERT_EQ(v.Righe.size(), 3u);
    const float lungh[3] = {300, 200, 300};
    float catena = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(v.Righe[i].Lungh, lungh[i], 1e-3);
        EXPECT_NEAR(v.Righe[i].Larg, 20, 1e-6);
        EXPECT_EQ(v.Righe[i].Nstrati, 2);
        EXPECT_NEAR(v.Righe[i].SpesStrati, 0.165, 1e-6);
        catena += v.Righe[i].Lungh;
    }
    EXPECT_NEAR(catena, 800, 1e-3);
    EXPECT_TRUE(v.Righe[0].AncEstr);
    EXPECT_FALSE(v.Righe[1].AncEstr);
    EXPECT_FALSE(v.Righe[2].AncEstr);
    // The same sheets as the bending check takes them at the middle of each
    // zone: area n tf bf and the stretch the zone covers.
    checkdata::TRinforzoAsta ra;
    std::copy_n(r.Byte.data(), TRecordFrp::Dimensione, ra.B.begin());
    checkdata::TInfoTipoTrave sez;
    sez.Valori[0] = 30, sez.Valori[2] = 50, sez.Valori[4] = 30;
    const double centri[3] = {18.75, 50, 81.25};
    for (std::size_t i = 0; i < 3; ++i) {
        checkdata::TSezioneRinforzataTrave s;
        checkdata::TBarreEquivalentiRinforzo b;
        checkdata::CalcolaSezioneRinforzataTrave(ra, centri[i], sez, 150, 3.5, s, b);
        EXPECT_NEAR(s.SommaInf, 0.66, 1e-5);
        EXPECT_NEAR(s.SommaInf, v.Righe[i].Nstrati * v.Righe[i].SpesStrati * v.Righe[i].Larg / 10, 1e-5);
        EXPECT_NEAR(800 * (s.FineMax - s.InizioMin) / 100, v.Righe[i].Lungh, 1e-3);
    }
    const auto t = TestiSezFrp(v.Disegno);
    for (const char* x : {"Dati fibre longitudinali", "A", "300", "200", "0.2", "Presenti", "---",
                          "Dati fibre trasversali", "FTF", "FTI", "22.5", "10.0", "Sezione fibre Trasv.",
                          "Materiale: CFRP", "Mod. El.: 230.00 GPa", "Res. Car.: 3450.00 MPa",
                          "Def. Car.: 15.00 \u2030"})
        EXPECT_TRUE(HaTestoSezFrp(t, x)) << x;
    // The table: six columns 30 + 90 + 90 + 60 + 110 + 90 = 470 wide, title,
    // header and three rows of 20.
    EXPECT_NEAR(v.Tabella.Max.X - v.Tabella.Min.X, 470, 1e-3);
    std::vector<const TPoliConsolidamento*> celle;
    for (const auto& p : v.Disegno.Polilinee)
        if (p.Livello == checkdata::GDL_LIV_TESTI) celle.push_back(&p);
    ASSERT_GE(celle.size(), 7u);
    const float larghezze[6] = {30, 90, 90, 60, 110, 90};
    for (std::size_t j = 0; j < 6; ++j)
        EXPECT_NEAR(celle[1 + j]->Punti[1].X - celle[1 + j]->Punti[0].X, larghezze[j], 1e-3) << j;
    EXPECT_NEAR(v.Tabella.Max.Y - v.Tabella.Min.Y, 100, 1e-3);
}

TEST(RinforziSezioneFrp, PilastroFasciatoInAcciaioConAngolari)
{
    TModelloSezFrp f;
    f.Assegna(f.colonna, RecordPilastroAcciaio());
    const auto v = SezioneFrpPilastroModello(f.m, f.Glob(f.colonna));
    ASSERT_TRUE(v.Errore.empty()) << v.Errore;
    const auto* a = PrimaSuLivello(v.Disegno, checkdata::GDL_LIV_RinforzoAcc_Taglio);
    ASSERT_NE(a, nullptr);
    const float ax[10] = {-0.5, 40.5, 40.5, -0.5, -0.5, -1, 41, 41, -1, -1};
    ASSERT_EQ(a->Punti.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_NEAR(a->Punti[i].X, ax[i], 1e-4);
    EXPECT_EQ(PrimaSuLivello(v.Disegno, checkdata::GDL_LIV_RinforzoFRP_Taglio), nullptr);
    int angoli = 0;
    for (const auto& p : v.Disegno.Polilinee) angoli += p.Livello == checkdata::GDL_LIV_RinforzoAcc_Long;
    EXPECT_EQ(angoli, 4);
    const auto* q0 = PrimaSuLivello(v.Disegno, checkdata::GDL_LIV_RinforzoAcc_Long);
    const float qx[7] = {0, 5, 5, -0.5, -0.5, 0, 0}, qy[7] = {0, 0, -0.5, -0.5, 5, 5, 0};
    ASSERT_EQ(q0->Punti.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(q0->Punti[i].X, qx[i], 1e-4);
        EXPECT_NEAR(q0->Punti[i].Y, qy[i], 1e-4);
    }
    const auto t = TestiSezFrp(v.Disegno);
    ASSERT_EQ(v.Disegno.Quote.size(), 2u);
    EXPECT_EQ(v.Disegno.Quote[0].Testo, "40");
    EXPECT_EQ(v.Disegno.Quote[1].Testo, "40");
    for (const char* x : {"Piede", "Testa", "18.3", "5.0", "Materiale: S275", "---"})
        EXPECT_TRUE(HaTestoSezFrp(t, x)) << x;
    EXPECT_FALSE(HaTestoSezFrp(t, "Mod. El.: 230.00 GPa"));
    ASSERT_EQ(v.Righe.size(), 1u);
    EXPECT_NEAR(v.Righe[0].Lungh, 300, 1e-3);
}

TEST(RinforziSezioneFrp, RinforzoSenzaTipologiaDaMessaggio)
{
    TModelloSezFrp f;
    f.Assegna(f.trave, RecordTraveFrp());
    f.m.GestioneAste.MutElem(1, f.trave).Asta.Sezione = 0;
    const auto v = SezioneFrpTraveModello(f.m, f.Glob(f.trave));
    EXPECT_NE(v.Errore.find("nessuna tipologia di sezione"), std::string::npos) << v.Errore;
    EXPECT_TRUE(v.Disegno.Polilinee.empty());
    const auto w = SezioneFrpPilastroModello(f.m, f.Glob(f.trave));
    EXPECT_FALSE(w.Errore.empty());
}

class SezioneFrpDxf : public ::testing::TestWithParam<const char*> {};

TEST_P(SezioneFrpDxf, ControlloDxf)
{
    const std::string caso = GetParam();
    TModelloSezFrp f;
    f.Assegna(f.trave, RecordTraveFrp());
    f.Assegna(f.colonna, RecordPilastroAcciaio());
    const auto v = caso == "trave" ? SezioneFrpTraveModello(f.m, f.Glob(f.trave))
                                   : SezioneFrpPilastroModello(f.m, f.Glob(f.colonna));
    ASSERT_TRUE(v.Errore.empty()) << v.Errore;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / ("rinforzi_frp_" + caso);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / ("sezione_frp_" + caso + ".dxf");
    TContestoDisegno ctx;
    vantor::TDXFReaderD w;
    NuovoDisegnoDxf(ctx, TControlloDxf(w));
    ScriviDisegnoConsolidamento(ctx, TControlloDxf(w), v.Disegno);
    // The strengthening on its layers: FRP sheets and strips for the beam,
    // steel straps and angles for the column.
    const std::vector<std::string> livelli = caso == "trave" ? std::vector<std::string>{"FRPTaglio", "FRPLong"}
                                                             : std::vector<std::string>{"RinfAccTaglio", "RinfAccLong"};
    for (const auto& liv : livelli) {
        int n = 0;
        for (int i = 1; i <= w.Count(); ++i)
            n += w.Entity(i).layer == liv && w.Entity(i).tipo == vantor::DxfTipo::Polilinea;
        EXPECT_EQ(n, liv == "RinfAccLong" ? 4 : 1) << liv;
    }
    ASSERT_TRUE(w.WriteDXF(dxf.string(), false, 4, 2000)) << w.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
}
INSTANTIATE_TEST_SUITE_P(RinforziSezioneFrp, SezioneFrpDxf, ::testing::Values("trave", "pilastro"));

// The beam's FRP sheet: the overall view, the sheets' detail 100 below it
// and the strips' detail 100 below that; the sheets laid along the bottom
// face as the record's zones (0-300, 300-500, 500-800), each dimensioned,
// lettered and cut; five strips 10 wide in each 100 cm end zone.
TEST(FoglioFrpTrave, VisteLamineEStrisceComeIlRecord)
{
    TModelloSezFrp f;
    f.Assegna(f.trave, RecordTraveFrp());
    f.m.GestioneAste.MutElem(1, f.trave).Asta.IndiceVerifica = 3;
    const auto g = DisegnaRinforziFRPTravi(f.m, f.Glob(f.trave));
    ASSERT_TRUE(g.Errore.empty()) << g.Errore;
    EXPECT_TRUE(g.ConB);
    EXPECT_TRUE(g.ConC);
    EXPECT_EQ(g.Titolo.substr(g.Titolo.size() - 8), " Trave 3");
    // A at the top: axes from 50 below the bottom face to 100 above it.
    EXPECT_NEAR(g.A.Ingombro.Min.Y, -100, 1e-4);
    EXPECT_NEAR(g.A.Ingombro.Max.Y, 50, 1e-4);
    // B's top 100 below A's lowest point; C's 100 below B's.
    EXPECT_NEAR(g.yB, -250, 1e-3);
    EXPECT_NEAR(g.yB + g.B.Ingombro.Max.Y, g.A.Ingombro.Min.Y - 100, 1e-3);
    EXPECT_NEAR(g.yC + g.C.Ingombro.Max.Y, g.yB + g.B.Ingombro.Min.Y - 100, 1e-3);
    // The sheets of B: three bottom zones, the same rows the bending check takes.
    ASSERT_EQ(g.B.Righe.size(), 3u);
    EXPECT_NEAR(g.B.Righe[0].Lungh + g.B.Righe[1].Lungh + g.B.Righe[2].Lungh, 800, 1e-3);
    std::vector<const TPoliConsolidamento*> lamine, strisce;
    for (const auto& p : g.Disegno.Polilinee) {
        if (p.Livello == checkdata::GDL_LIV_RinforzoFRP_Long && p.Punti.size() == 4 &&
            std::abs(p.Punti[0].Y - (g.yB - 50)) < 1e-3 && p.Punti[1].X <= 800.001f)   // not the zone sections
            lamine.push_back(&p);
        if (p.Livello == checkdata::GDL_LIV_RinforzoFRP_Taglio && p.Punti.size() == 4 &&
            std::abs(p.Punti[0].Y - (g.yC - 51)) < 1e-3)
            strisce.push_back(&p);
    }
    ASSERT_EQ(lamine.size(), 3u);
    const float da[3] = {0, 300, 500}, a[3] = {300, 500, 800};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(lamine[i]->Punti[0].X, da[i], 1e-3);
        EXPECT_NEAR(lamine[i]->Punti[1].X, a[i], 1e-3);
        EXPECT_NEAR(lamine[i]->Punti[2].Y, g.yB - 51, 1e-3);
    }
    // Strips of C: 5 + 5, from x 0 to 100 and 700 to 800, their legs up to the top face.
    ASSERT_EQ(strisce.size(), 10u);
    const float sx[5] = {0, 22.5, 45, 67.5, 90};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(std::min(strisce[i]->Punti[0].X, strisce[i]->Punti[3].X), sx[i], 1e-3) << i;
        EXPECT_NEAR(std::min(strisce[5 + i]->Punti[0].X, strisce[5 + i]->Punti[3].X), 700 + sx[i], 1e-3) << i;
        EXPECT_NEAR(strisce[i]->Punti[1].Y, g.yC, 1e-3);
    }
    EXPECT_NEAR(g.C.ZonaFTI, 100, 1e-3);
    EXPECT_NEAR(g.C.ZonaFTF, 100, 1e-3);
    // Dimensions, letters, cut marks and titles.
    std::vector<std::string> quote;
    for (const auto& q : g.Disegno.Quote) quote.push_back(q.Testo);
    EXPECT_EQ(std::count(quote.begin(), quote.end(), "300"), 3);
    EXPECT_EQ(std::count(quote.begin(), quote.end(), "200"), 1);
    EXPECT_EQ(std::count(quote.begin(), quote.end(), "100"), 2);
    EXPECT_EQ(g.B.TracceSezione, 3);
    EXPECT_EQ(g.B.Sezioni, 3);
    const auto t = TestiSezFrp(g.Disegno);
    for (const char* x : {"A", "B", "C", "Sez1", "Sez2", "Sez3", "FTI", "FTF", "Particolare fibre longitudinali",
                          "Particolare fibre trasversali", "Sezione 1", "Sezione 3", "Sezione fibre Trasv.",
                          "Dati fibre longitudinali", "Dati fibre trasversali", "Materiale: CFRP", "1", "2"})
        EXPECT_TRUE(HaTestoSezFrp(t, x)) << x;
    // The cut of zone 1 across the beam at x 150, 3 beyond both faces.
    bool taglio = false;
    for (const auto& l : g.Disegno.Linee)
        if (l.Livello == checkdata::GDL_LIV_SEZIONI && std::abs(l.P1.X - 150) < 1e-3 &&
            std::abs(std::abs(l.P2.Y - l.P1.Y) - 56) < 1e-3)
            taglio = true;
    EXPECT_TRUE(taglio);

    // The phase lists the strengthened beam alone, keyed by its global index.
    TFontiElenchi fonti;
    fonti.Modello = &f.m;
    fonti.UltimoPiano = 1;
    const auto e = CreaElencoElementi(Fase_FRP_Travi, fonti, TuttiIPiani);
    ASSERT_EQ(e.NumTotElem(), 1);
    EXPECT_EQ(e.ListaIndici[0], f.Glob(f.trave));
    EXPECT_EQ(e.Didascalie[0], "1) Imp 1 Trave " + std::to_string(f.trave));
    RegistraFaseFRPTravi();
    EXPECT_TRUE(RoutineFaseRegistrata(Fase_FRP_Travi));
    const auto fasi = ElencoFasi(VisEsistente, fonti, TuttiIPiani);
    EXPECT_NE(std::find(fasi.begin(), fasi.end(), Fase_FRP_Travi), fasi.end());
    // A column's record, or no record, is not a beam sheet.
    f.Assegna(f.colonna, RecordPilastroAcciaio());
    EXPECT_FALSE(DisegnaRinforziFRPTravi(f.m, f.Glob(f.colonna)).Errore.empty());
}

TEST(FoglioFrpTrave, ControlloDxf)
{
    TModelloSezFrp f;
    f.m.Pilastri.Mut(1, 1).Sezione = 2;   // a column under end I: its stub goes down
    f.Assegna(f.trave, RecordTraveFrp());
    const auto g = DisegnaRinforziFRPTravi(f.m, f.Glob(f.trave));
    ASSERT_TRUE(g.Errore.empty()) << g.Errore;
    bool moncone = false;
    for (const auto& l : g.Disegno.Linee)
        if (l.Livello == checkdata::GDL_LIV_CONTORNI && std::abs(l.P1.X) < 1e-4 && std::abs(l.P2.X) < 1e-4 &&
            std::abs(l.P2.Y + 100) < 1e-4)
            moncone = true;
    EXPECT_TRUE(moncone);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "foglio_frp_trave";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / "foglio_frp_trave.dxf";
    TContestoDisegno ctx;
    vantor::TDXFReaderD w;
    NuovoDisegnoDxf(ctx, TControlloDxf(w));
    ScriviDisegnoConsolidamento(ctx, TControlloDxf(w), g.Disegno);
    ASSERT_TRUE(w.WriteDXF(dxf.string(), false, 4, 2000)) << w.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
}

// The column's sheet: the beam on its right at the head stops the right
// face 50 below the top; straps of 5 mm in head and foot zones of 20 % of
// the shared height 250 (50 each), four 5 wide at 15; corner strips along
// both faces; the tables' rows from the record.
TEST(FoglioFrpPilastro, FasceDiTestaEPiedeSottoLaTrave)
{
    TModelloSezFrp f;
    f.Assegna(f.colonna, RecordPilastroAcciaio());
    const auto g = DisegnaRinforziFRPPilastri(f.m, f.Glob(f.colonna));
    ASSERT_TRUE(g.Errore.empty()) << g.Errore;
    EXPECT_NEAR(g.Lc, 300, 1e-4);
    EXPECT_NEAR(g.W, 40, 1e-6);
    EXPECT_NEAR(g.DestraTesta, 50, 1e-6);
    EXPECT_EQ(g.SinistraTesta, 0.0f);
    EXPECT_NEAR(g.Testa, 50, 1e-3);
    EXPECT_NEAR(g.Piede, 50, 1e-3);
    EXPECT_EQ(g.Strisce, 8);
    std::vector<float> basi;
    int lungo = 0;
    for (const auto& p : g.Disegno.Polilinee) {
        if (p.Livello == checkdata::GDL_LIV_RinforzoAcc_Taglio && p.Punti.size() == 4 &&
            std::abs(p.Punti[0].X + 0.5f) < 1e-4)
            basi.push_back(std::min(p.Punti[0].Y, p.Punti[3].Y));
        if (p.Livello == checkdata::GDL_LIV_RinforzoAcc_Long && p.Punti.size() == 4 &&
            std::abs(p.Punti[2].Y - 250) < 1e-4)
            ++lungo;
    }
    std::sort(basi.begin(), basi.end());
    const float attese[8] = {0, 15, 30, 45, 200, 215, 230, 245};
    ASSERT_EQ(basi.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(basi[i], attese[i], 1e-3) << i;
    EXPECT_EQ(lungo, 2);
    ASSERT_EQ(g.Righe.size(), 1u);
    EXPECT_NEAR(g.Righe[0].Lungh, 250, 1e-3);
    EXPECT_FALSE(g.Righe[0].AncEstr);
    std::vector<std::string> quote;
    for (const auto& q : g.Disegno.Quote) quote.push_back(q.Testo);
    for (const char* q : {"300", "250", "50"}) EXPECT_NE(std::find(quote.begin(), quote.end(), q), quote.end()) << q;
    const auto t = TestiSezFrp(g.Disegno);
    for (const char* x : {"Piede", "Testa", "Materiale: S275", "Sezione fibre Trasv.", "Dati fibre longitudinali"})
        EXPECT_TRUE(HaTestoSezFrp(t, x)) << x;
    EXPECT_EQ(g.Titolo.substr(g.Titolo.size() - 11), " Pilastro 1");

    TFontiElenchi fonti;
    fonti.Modello = &f.m;
    const auto e = CreaElencoElementi(Fase_FRP_Pil, fonti, TuttiIPiani);
    ASSERT_EQ(e.NumTotElem(), 1);
    EXPECT_EQ(e.ListaIndici[0], f.Glob(f.colonna));
    EXPECT_EQ(e.Didascalie[0], "1) Imp 1 Pilastro 1");
    EXPECT_FALSE(DisegnaRinforziFRPPilastri(f.m, f.Glob(f.trave)).Errore.empty());

    // Through the DXF check.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "foglio_frp_pilastro";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / "foglio_frp_pilastro.dxf";
    TContestoDisegno ctx;
    vantor::TDXFReaderD w;
    NuovoDisegnoDxf(ctx, TControlloDxf(w));
    ScriviDisegnoConsolidamento(ctx, TControlloDxf(w), g.Disegno);
    ASSERT_TRUE(w.WriteDXF(dxf.string(), false, 4, 2000)) << w.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(dxf);
}

} // namespace rinforzi_frp_test
