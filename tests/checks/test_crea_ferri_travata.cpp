// Bar list of a beam line: anchorage lengths by the bond rule worked by hand,
// bars that cover what every check section asks for, lapped pieces, bars
// that stop at supports, and the list read from the check records of a
// calculated building.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/bars/UFerriPosatiTravate.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"

using namespace checks;
using checkdata::TFerroTravata;

namespace {

// B450C and C25/30 as the material tables hold them (daN/cm2).
const TMaterialiAncoraggio B450C_C25{4500, 1.15f, 17.9f, 1.5f, vantor::TNormativa::Eurocodici};

} // namespace

TEST(LunghezzaAncoraggio, RegolaDAderenzaCalcolataAMano)
{
    // fyd = 391.30 MPa; fbd = 2.25 * eta1 * eta2 * 1.79 / 1.5.
    struct Caso {
        float fi;
        bool buona;
        TMaterialiAncoraggio m;
        float atteso;
    };
    const Caso casi[] = {
        {16, true, B450C_C25, 582.949f},   // 16/4 * 391.30 / 2.685
        {16, false, B450C_C25, 832.784f},  // poor bond: fbd * 0.7
        {20, true, B450C_C25, 728.686f},
        {40, true, B450C_C25, 1584.100f},  // eta2 = (132 - 40)/100
        {8, true, {1000, 1.15f, 17.9f, 1.5f}, 100.0f}, // 64.8 mm computed: the 100 mm floor
        {12, true, {1000, 1.15f, 17.9f, 1.5f}, 120.0f}, // 97.2 mm computed: 10 diameters
        {16, true, {}, 0.0f},               // no material: no anchorage
    };
    for (const auto& c : casi)
        EXPECT_NEAR(LunghezzaAncoraggio(c.fi, c.m, c.buona), c.atteso, 0.01f) << c.fi << " " << c.buona;
}

namespace {

// Two spans of 5000 and 4000 mm on supports 300, 400 and 300 mm wide, 600 mm
// deep, cover 30 mm, bars of 16 mm; more top bars over the middle support,
// more bottom bars at mid-span.
TLineaFerri LineaDueCampate()
{
    TLineaFerri l;
    l.Copriferro = 30;
    l.Appoggi = {300, 400, 300};
    const int sup1[9] = {4, 3, 2, 2, 2, 2, 2, 3, 5}, inf1[9] = {2, 3, 3, 4, 4, 4, 3, 3, 2};
    const int sup2[9] = {5, 3, 2, 2, 2, 2, 2, 2, 3}, inf2[9] = {2, 2, 3, 3, 3, 3, 2, 2, 2};
    for (int v = 0; v < 2; ++v) {
        TCampataLinea c;
        c.Xi = v == 0 ? 0 : 5000;
        c.Xf = v == 0 ? 5000 : 9000;
        c.Altezza = 600;
        c.Mat = B450C_C25;
        c.DiamSup = c.DiamInf = 16;
        for (int k = 0; k < 9; ++k)
            c.Sezioni.push_back({c.Xi + (c.Xf - c.Xi) * k / 8, v == 0 ? sup1[k] : sup2[k], v == 0 ? inf1[k] : inf2[k]});
        l.Campate.push_back(c);
    }
    return l;
}

float MinX(const TFerroTravata& f)
{
    float x = 1e30f;
    for (int i = 1; i <= f.Nv; ++i)
        x = std::min(x, f.Vertici[static_cast<std::size_t>(i)].x);
    return x;
}
float MaxX(const TFerroTravata& f)
{
    float x = -1e30f;
    for (int i = 1; i <= f.Nv; ++i)
        x = std::max(x, f.Vertici[static_cast<std::size_t>(i)].x);
    return x;
}

} // namespace

TEST(GeneraFamigliaFerriTravata, OgniSezioneHaIFerriRichiestiAncoratiOltre)
{
    const auto linea = LineaDueCampate();
    TFerriOtt lavoro;
    GeneraFamigliaFerriTravata(linea, TModoFamiglia::Continua, checkdata::TF_DirittoSup, checkdata::TF_DirittoInf,
                               false, lavoro);
    TArrayFerroTravata ferri;
    ConvertiFerriTravata(lavoro, ferri, 0);
    // Outer faces less the cover: -150 + 30 and 9000 + 150 - 30.
    const float xs = -120, xe = 9120;
    const float ancSup = 832.784f, ancInf = 582.949f; // poor bond at the top of a 600 mm beam
    const float legMax = 600 - 60 - 16;
    for (const auto& c : linea.Campate)
        for (const auto& s : c.Sezioni)
            for (const bool sup : {true, false}) {
                const float anc = sup ? ancSup : ancInf;
                int coperti = 0;
                for (const auto& f : ferri) {
                    if ((f.TipoFerro == checkdata::TF_DirittoSup) != sup)
                        continue;
                    const bool sx = MinX(f) <= s.X - anc + 0.5f || std::fabs(MinX(f) - xs) < 0.01f;
                    const bool dx = MaxX(f) >= s.X + anc - 0.5f || std::fabs(MaxX(f) - xe) < 0.01f;
                    if (sx && dx)
                        coperti += f.Num;
                }
                EXPECT_GE(coperti, sup ? s.Sup : s.Inf) << "x " << s.X << (sup ? " sup" : " inf");
            }
    // The two top bars of the whole line: bent down at both ends, the leg
    // 832.784 - 120 = 712.784 mm long, past the 524 mm the section holds,
    // into the column below (riferimenti/ancoraggi_barre.py): the end is
    // never shorter than lbd.
    bool trovato = false;
    for (const auto& f : ferri)
        if (f.TipoFerro == checkdata::TF_DirittoSup && f.Nv == 4 && f.Num == 2 &&
            std::fabs(MinX(f) - xs) < 0.01f && std::fabs(MaxX(f) - xe) < 0.01f) {
            trovato = true;
            EXPECT_NEAR(f.Vertici[1].y, -30 - 8 - (ancSup - 120), 0.01f);
            EXPECT_GT(ancSup - 120, legMax);
            EXPECT_NEAR(f.Vertici[2].y, -38, 0.01f);
            EXPECT_NEAR(f.AncIni, ancSup, 0.01f);
        }
    EXPECT_TRUE(trovato);
    // Bottom bars at the first support: 583 - 120 = 463 mm of leg, upwards.
    trovato = false;
    for (const auto& f : ferri)
        if (f.TipoFerro == checkdata::TF_DirittoInf && std::fabs(MinX(f) - xs) < 0.01f && f.Nv >= 3) {
            trovato = true;
            EXPECT_NEAR(f.Vertici[1].y - f.Vertici[2].y, ancInf - 120, 0.01f);
        }
    EXPECT_TRUE(trovato);
    // The third top bar over the middle support runs from the section at
    // 4375 to the one at 5500, each plus an anchorage length: one bar.
    int terzo = 0;
    for (const auto& f : ferri)
        if (f.TipoFerro == checkdata::TF_DirittoSup && std::fabs(MinX(f) - (4375 - ancSup)) < 0.01f &&
            std::fabs(MaxX(f) - (5500 + ancSup)) < 0.01f)
            terzo += f.Num;
    EXPECT_EQ(terzo, 1);
    // Fourth and fifth: only the support sections, merged into one record of two.
    int quinto = 0;
    for (const auto& f : ferri)
        if (f.TipoFerro == checkdata::TF_DirittoSup && std::fabs(MinX(f) - (5000 - ancSup)) < 0.01f &&
            std::fabs(MaxX(f) - (5000 + ancSup)) < 0.01f)
            quinto += f.Num;
    EXPECT_EQ(quinto, 2);
}

TEST(GeneraFamigliaFerriTravata, BarreLungheSovrappostePerUnaVoltaEMezzaLAncoraggio)
{
    TLineaFerri l;
    l.Copriferro = 30;
    l.Appoggi = {300, 300};
    l.LunghezzaMax = 6000;
    TCampataLinea c;
    c.Xi = 0;
    c.Xf = 14000;
    c.Altezza = 200; // good bond also at the top
    c.Mat = B450C_C25;
    c.DiamSup = c.DiamInf = 16;
    for (int k = 0; k < 9; ++k)
        c.Sezioni.push_back({14000.0f * k / 8, 2, 0});
    l.Campate.push_back(c);
    TFerriOtt lavoro;
    GeneraFamigliaFerriTravata(l, TModoFamiglia::Continua, checkdata::TF_DirittoSup, checkdata::TF_DirittoInf, false,
                               lavoro);
    TArrayFerroTravata ferri;
    ConvertiFerriTravata(lavoro, ferri, 0);
    OrdinaFerriTravata(ferri);
    ASSERT_GE(ferri.size(), 3u);
    const float lap = 1.5f * 582.949f;
    float fine = -1e30f;
    for (std::size_t i = 0; i < ferri.size(); ++i) {
        const auto& f = ferri[i];
        EXPECT_EQ(f.Num, 2);
        float sviluppo = 0;
        for (int k = 2; k <= f.Nv; ++k)
            sviluppo += std::hypot(f.Vertici[static_cast<std::size_t>(k)].x - f.Vertici[static_cast<std::size_t>(k - 1)].x,
                                   f.Vertici[static_cast<std::size_t>(k)].y - f.Vertici[static_cast<std::size_t>(k - 1)].y);
        EXPECT_LE(sviluppo, 6000.5f);
        if (i > 0) {
            EXPECT_NEAR(fine - MinX(f), lap, 0.5f) << i;
        }
        fine = MaxX(f);
    }
    EXPECT_NEAR(MinX(ferri.front()), -120, 0.01f);
    EXPECT_NEAR(fine, 14120, 0.01f);

    // A commercial length that cannot hold the lap is refused.
    l.LunghezzaMax = 800;
    TFerriOtt altro;
    EXPECT_THROW(GeneraFamigliaFerriTravata(l, TModoFamiglia::Continua, checkdata::TF_DirittoSup,
                                            checkdata::TF_DirittoInf, false, altro),
                 vantor::EMovra);
}

TEST(GeneraFamigliaFerriTravata, FerriCheSiFermanoAgliAppoggiRestanoNellaCampata)
{
    auto l = LineaDueCampate();
    for (auto& c : l.Campate)
        for (auto& s : c.Sezioni) {
            s.Sup = s.X == c.Xi || s.X == c.Xf ? 2 : 0;
            s.Inf = 0;
        }
    TFerriOtt lavoro;
    GeneraFamigliaFerriTravata(l, TModoFamiglia::FermaAgliAppoggi, checkdata::TF_MonconeSupSx,
                               checkdata::TF_MonconeInfSx, false, lavoro);
    TArrayFerroTravata ferri;
    ConvertiFerriTravata(lavoro, ferri, 0);
    ASSERT_EQ(ferri.size(), 4u);
    int sx = 0, dx = 0;
    for (const auto& f : ferri) {
        EXPECT_EQ(f.Num, 2);
        if (f.TipoFerro == checkdata::TF_MonconeSupSx)
            ++sx;
        if (f.TipoFerro == checkdata::TF_MonconeSupDx)
            ++dx;
        // Within its span's supports: the middle support's far face less cover.
        const bool prima = (MinX(f) + MaxX(f)) / 2 < 5000;
        EXPECT_GE(MinX(f), prima ? -120.01f : 4830 - 0.01f);
        EXPECT_LE(MaxX(f), prima ? 5170.01f : 9120.01f);
    }
    EXPECT_EQ(sx, 2);
    EXPECT_EQ(dx, 2);
}

TEST(GeneraFamigliaFerriTravata, ConteggioDanneggiatoESenzaDiametroRifiutati)
{
    auto l = LineaDueCampate();
    l.Campate[0].Sezioni[3].Sup = 1 << 30;
    TFerriOtt lavoro;
    EXPECT_ANY_THROW(GeneraFamigliaFerriTravata(l, TModoFamiglia::Continua, 0, 1, false, lavoro));
    l = LineaDueCampate();
    l.Campate[1].DiamSup = 0;
    EXPECT_THROW(GeneraFamigliaFerriTravata(l, TModoFamiglia::Continua, 0, 1, false, lavoro), vantor::EMovra);
    l = LineaDueCampate();
    l.Appoggi.pop_back();
    EXPECT_THROW(GeneraFamigliaFerriTravata(l, TModoFamiglia::Continua, 0, 1, false, lavoro), vantor::EMovra);
}

// ---------------------------------------------------------------------------
namespace {

void ScriviArmatureCampata(int64_t rec, const TArmInSezTrasv& a)
{
    auto c = std::make_unique<checkdata::TCampata>();
    c->FileRead(rec);
    const auto pf = c->Mat_CA.PreFle(0);
    int ne = 0;
    for (int32_t j = 1; j <= c->Aste.Conta(); ++j)
        ne += c->Aste.Segmenti[static_cast<std::size_t>(j)];
    pf.SetB(checkdata::TCampataPreFleSLU::NumElemVer, static_cast<uint8_t>(ne));
    pf.SetB(checkdata::TCampataPreFleSLU::NumSezPerElemVer, 9);
    for (int e = 0; e < ne; ++e)
        for (int d = 0; d < 9; ++d)
            a.Scrivi(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx + 96 * (9 * e + d));
    c->FileWrite(rec);
}

} // namespace

TEST(CreaFerriTravata, FerriDaiRisultatiDelleCampateDiUnEdificioCalcolato)
{
    auto e = esempio_test::EsempioCondiviso("checks_crea_ferri_travata");
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    GeneraDatiGraficizzazione(e->Modello, 0);
    auto& pref = checkdata::PreferenzeVerifiche();
    const std::vector<checkdata::TPreferenzeVerifichePiano> prima(std::begin(pref.Piano), std::end(pref.Piano));
    for (auto& b : pref.Piano)
        b.b[prefs::piano::Tra_CA_Lon_Mat] = 1;
    auto& ac = e->Modello.EditorMateriali.AcciaioArm(1);
    const auto acPrima = ac;
    ac.fyk = 4500;
    ac.GammaS = 1.15f;

    checkdata::TTravata t;
    checkdata::TTravata::FileApri(false);
    ASSERT_GE(checkdata::TTravata::FileSize(), 1);
    int64_t scelta = -1;
    for (int64_t i = 0; i < checkdata::TTravata::FileSize() && scelta < 0; ++i) {
        t.FileRead(i);
        if (t.Ncamp >= 2 && t.Campate[0].Campata >= 1 && t.Campate[1].Campata >= 1)
            scelta = i;
    }
    checkdata::TTravata::FileChiudi();
    ASSERT_GE(scelta, 0) << "no beam line of two beam spans in the example";

    TArmInSezTrasv a;
    a.NumFerriContSup = 2;
    a.NumFerriContInf = 3;
    a.DiamCont = 16;
    checkdata::TCampata::FileApri(false);
    for (int k = 0; k < t.Ncamp; ++k)
        if (t.Campate[static_cast<std::size_t>(k)].Campata >= 1)
            ScriviArmatureCampata(t.Campate[static_cast<std::size_t>(k)].Campata - 1, a);
    checkdata::TCampata::FileChiudi();
    // The spans changed under the lines' bar record (laid with the drawing
    // data): it goes, as after a check run or an edit.
    AnnullaFerriPosatiTravate();

    TArrayFerroTravata ferri;
    CreaFerriTravata(e->Modello, true, t, ferri, false);
    EXPECT_EQ(t.EsitoVerifica, checkdata::EV_OK);
    int sup = 0, inf = 0;
    for (const auto& f : ferri) {
        EXPECT_EQ(f.fi, 16);
        if (f.TipoFerro == checkdata::TF_DirittoSup)
            sup += f.Num;
        if (f.TipoFerro == checkdata::TF_DirittoInf)
            inf += f.Num;
    }
    // Within the commercial length the line's bars are single pieces.
    checkdata::TCampata::FileApri(false);
    const bool conPareti = std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti"));
    if (conPareti)
        checkdata::TParete::FileApri(false);
    const auto l = LeggiFamiglieTravata(e->Modello, t, false);
    // The personalised anchorage options and the line's kind reach the bar
    // generator; the Eurocode rules ignore them.
    {
        const auto variePrima = pref.Varie;
        const auto opzPrima = OpzioniDisegnoFerri();
        auto& v = pref.Varie;
        v.PersAncor_Attiva = true;
        v.PersAncor_CalcDaMateriali = false;
        v.PersAncor_NumDiam = 50;
        v.PersAncor_FerSupInMezzeria = false;
        v.PersAncor_FerInfInMezzeria = true;
        v.PersAncor_FerSupDoppiaPiega = true;
        v.PersAncor_FerInfDoppiaPiega = false;
        v.PersAncor_6fiFacciaPil = true;
        v.PersAncor_TipoNormativa = 0;
        OpzioniDisegnoFerri().AmmorsamentiMonconi = true;
        OpzioniDisegnoFerri().LungAmmorsamentoMonconi = 12;
        auto tbs = t;
        tbs.eTbs1 = true;
        auto p = LeggiFamiglieTravata(e->Modello, tbs, false);
        EXPECT_EQ(p.Continui.NumDiametri, 50);
        EXPECT_FALSE(p.Continui.FondiSup);
        EXPECT_TRUE(p.Continui.FondiInf);
        EXPECT_TRUE(p.Angolo.DoppiaPiegaSup);
        EXPECT_FALSE(p.Angolo.DoppiaPiegaInf);
        EXPECT_TRUE(p.Continui.InfInterrottiAgliAppoggi);
        EXPECT_FLOAT_EQ(p.Aggiunti.AmmorsamentoMonconi, 120.0f);
        // The column-face option, the columns above the supports and the
        // bars of each face (every family) that the anchorages' cd sees.
        EXPECT_TRUE(p.Angolo.Faccia6fi);
        ASSERT_EQ(p.Angolo.ColonnaSopra.size(), tbs.Appoggi.size());
        for (std::size_t k = 0; k < tbs.Appoggi.size(); ++k)
            EXPECT_EQ(p.Angolo.ColonnaSopra[k], tbs.Appoggi[k].Dimpsu > 0) << k;
        for (std::size_t v2 = 0; v2 < p.Angolo.Campate.size(); ++v2)
            if (t.Campate[v2].Campata >= 1) {
                EXPECT_EQ(p.Angolo.Campate[v2].FerriSup, 2) << v2;
                EXPECT_EQ(p.Angolo.Campate[v2].FerriInf, 3) << v2;
                EXPECT_EQ(p.Continui.Campate[v2].FerriSup, 2) << v2;
            }
        const uint8_t cd = e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici.ClasseDuttilita;
        const float fattore = cd == 1 ? 1.5f : cd == 2 ? 1.0f : 0.0f;
        for (const auto& c : p.Continui.Campate)
            EXPECT_FLOAT_EQ(c.ZonaCritica, fattore * c.Altezza);
        OpzioniDisegnoFerri().Tbs1FondiMonconiInferiori = true;
        v.PersAncor_TipoNormativa = 1; // the Eurocode anchorage rules
        p = LeggiFamiglieTravata(e->Modello, tbs, false);
        EXPECT_EQ(p.Continui.NumDiametri, 0);
        EXPECT_FALSE(p.Continui.FondiInf);
        EXPECT_FALSE(p.Angolo.DoppiaPiegaSup);
        EXPECT_FALSE(p.Angolo.Faccia6fi);
        EXPECT_FALSE(p.Continui.InfInterrottiAgliAppoggi);
        pref.Varie = variePrima;
        OpzioniDisegnoFerri() = opzPrima;
    }
    if (conPareti)
        checkdata::TParete::FileChiudi();
    checkdata::TCampata::FileChiudi();
    if (l.Continui.Campate.back().Xf < 10000) {
        EXPECT_EQ(sup, 2);
        EXPECT_EQ(inf, 3);
    } else {
        EXPECT_GE(sup, 2);
        EXPECT_GE(inf, 3);
    }
    EXPECT_EQ(ferri.front().TipoFerro, checkdata::TF_DirittoSup);
    EXPECT_EQ(ferri.back().TipoFerro, checkdata::TF_DirittoInf);

    // The schedules take the line's bars when nobody edited them by hand.
    CreaDistinteFerri(e->Modello, &e->Calcolo);
    int lunghi = 0;
    for (const auto& v : checkdata::LeggiDistintaFerri())
        if (v.TipoFerro == checkdata::TDF_LongCampata)
            lunghi += v.Ferro.Num;
    EXPECT_EQ(lunghi, sup + inf);

    // A span the span file does not hold: the line fails, nothing escapes.
    auto rotta = t;
    rotta.Campate[0].Campata = 30000;
    CreaFerriTravata(e->Modello, true, rotta, ferri, false);
    EXPECT_EQ(rotta.EsitoVerifica, checkdata::EV_KO);

    ac = acPrima;
    std::copy(prima.begin(), prima.end(), std::begin(pref.Piano));
}

TEST(ClassificaFerriSezione, FacceDiametriPrevalentiEFerriIntermedi)
{
    // A 30 x 50 section: on top 3 bars of 16 and one of 20 (its centre 0.2 cm
    // lower, still on the face), at the bottom 2 of 14 and 2 of 12, one side
    // bar of 10 at mid-height.
    const std::vector<checkdata::TPuntoFerro> pos{{4, 46}, {10, 46}, {20, 46}, {26, 45.8f}, {4, 4},
                                                  {26, 4},  {12, 4},  {18, 4},  {4, 25}};
    const std::vector<float> diam{16, 16, 16, 20, 14, 14, 12, 12, 10};
    const auto c = ClassificaFerriSezione(pos, diam);
    EXPECT_EQ(c.NumPrincipale, 3);
    EXPECT_FLOAT_EQ(c.DiamPrincipale, 16);
    EXPECT_EQ(c.NumAltroPrimo, 1);
    EXPECT_FLOAT_EQ(c.DiamAltroPrimo, 20);
    // A tie on the bottom face goes to the larger diameter.
    EXPECT_EQ(c.NumSecondario, 2);
    EXPECT_FLOAT_EQ(c.DiamSecondario, 14);
    EXPECT_EQ(c.NumAltroSecondo, 2);
    EXPECT_FLOAT_EQ(c.DiamAltroSecondo, 12);
    EXPECT_EQ(c.NumTra, 1);
    EXPECT_FLOAT_EQ(c.DiamTra, 10);

    const auto vuoto = ClassificaFerriSezione({}, {});
    EXPECT_EQ(vuoto.NumPrincipale + vuoto.NumSecondario + vuoto.NumTra, 0);
    EXPECT_FLOAT_EQ(vuoto.DiamPrincipale, 0);
}

TEST(GeneraFerriSagomatiTravata, SalitaA45GradiAllaFacciaDellAppoggio)
{
    // One span of 5000 mm on 300 mm supports, 600 mm deep, cover 30, bars of
    // 16: they rise 600 - 60 - 16 = 524 mm.
    TLineaFerri l;
    l.Copriferro = 30;
    l.Appoggi = {300, 300};
    TCampataLinea c;
    c.Xf = 5000;
    c.Altezza = 600;
    c.Mat = B450C_C25;
    c.DiamSup = c.DiamInf = 16;
    c.Sezioni = {{0, 2, 0}, {2500, 1, 1}, {5000, 0, 1}};
    l.Campate.push_back(c);
    TFerriOtt lavoro;
    GeneraFerriSagomatiTravata(l, lavoro);
    ASSERT_EQ(lavoro.Conta(), 2u);
    // Rising towards the start: over the support to its outer face less the
    // cover, where the anchorage of 832.784 mm (poor bond at the top,
    // riferimenti/ancoraggi_barre.py) leaves 832.784 - 270 = 562.784 mm for
    // a leg down into the column; down at 45 degrees from the support's
    // face, along the bottom to the far support's outer face.
    const float gamba = 832.784f - 270;
    auto vicini = [](const std::vector<checkdata::TPuntoFerro>& a, const std::vector<checkdata::TPuntoFerro>& b) {
        bool ok = a.size() == b.size();
        for (std::size_t i = 0; ok && i < a.size(); ++i)
            ok = std::fabs(a[i].x - b[i].x) < 0.01f && std::fabs(a[i].y - b[i].y) < 0.01f;
        return ok;
    };
    const std::vector<checkdata::TPuntoFerro> inizio{
        {-120, -38 - gamba}, {-120, -38}, {150, -38}, {674, -562}, {5120, -562}};
    EXPECT_EQ(lavoro.nFerriPos[0], 2);
    EXPECT_TRUE(vicini(lavoro.Coordinate[0], inizio));
    EXPECT_EQ(lavoro.TipoFerro[0], checkdata::TF_Sagomato);
    const std::vector<checkdata::TPuntoFerro> fine{
        {-120, -562}, {4326, -562}, {4850, -38}, {5120, -38}, {5120, -38 - gamba}};
    EXPECT_EQ(lavoro.nFerriPos[1], 1);
    EXPECT_TRUE(vicini(lavoro.Coordinate[1], fine));

    // Too short a span for the two slopes.
    l.Campate[0].Xf = 1200;
    l.Campate[0].Sezioni = {{0, 1, 0}};
    TFerriOtt corto;
    EXPECT_THROW(GeneraFerriSagomatiTravata(l, corto), vantor::EMovra);
}

TEST(LeggiFamiglieTravata, CampataInversaLettaNelVersoDellaTravata)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "checks_famiglie_travata";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp((dir / "Archivio").string());
    nubrel::TInputMovra m;
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& ed) {
        ed.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        ed.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione s;
    s.Forma = 'R';
    s.NumMateriale = 1;
    s.D[1] = 30;
    s.D[2] = 60;
    const int tip = m.AggiungiTipologia(s);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto prima = pref.Piano[1];
    pref.Piano[1].b[prefs::piano::Tra_CA_Lon_Mat] = 1;

    // Two spans of 500 cm, three sections each, four top bars at their
    // first section; the second span runs against the line.
    checkdata::TCampata::FileApri(true);
    for (int r = 0; r < 2; ++r) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->Clear();
        c->Mater = checkdata::MatCA;
        c->Piano = 1;
        c->Tipologia = static_cast<uint8_t>(tip);
        c->Luce = 500;
        c->Aste.SettaLen(1);
        c->Aste.Luci[1] = 500;
        c->Aste.Segmenti[1] = 1;
        const auto pf = c->Mat_CA.PreFle(0);
        pf.SetB(checkdata::TCampataPreFleSLU::NumElemVer, 1);
        pf.SetB(checkdata::TCampataPreFleSLU::NumSezPerElemVer, 3);
        for (int d = 0; d < 3; ++d) {
            TArmInSezTrasv a;
            a.NumFerriContSup = d == 0 ? 4 : 2;
            a.DiamCont = 16;
            a.Scrivi(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx + 96 * static_cast<std::size_t>(d));
        }
        c->FileWrite(r);
    }
    checkdata::TTravata t;
    t.Piano = 1;
    t.Ncamp = 2;
    t.Cop = 3;
    t.Campate.resize(2);
    t.Campate[0].Campata = 1;
    t.Campate[1].Campata = 2;
    t.Campate[1].InvCampata = true;
    t.Appoggi.resize(3);
    for (auto& a : t.Appoggi)
        a.Dimpin = 30;
    t.Appoggi[2].DimTraOrt = 40; // an orthogonal beam widens the end support
    const auto f = LeggiFamiglieTravata(m, t, false);
    checkdata::TCampata::FileChiudi();
    pref.Piano[1] = prima;

    const auto& l = f.Continui;
    ASSERT_EQ(l.Campate.size(), 2u);
    EXPECT_FLOAT_EQ(l.Campate[1].Xi, 5000);
    EXPECT_FLOAT_EQ(l.Campate[1].Xf, 10000);
    EXPECT_FLOAT_EQ(l.Copriferro, 30);
    EXPECT_EQ(l.Appoggi, (std::vector<float>{300, 300, 400}));
    const auto& s1 = l.Campate[0].Sezioni;
    const auto& s2 = l.Campate[1].Sezioni;
    ASSERT_EQ(s1.size(), 3u);
    ASSERT_EQ(s2.size(), 3u);
    EXPECT_FLOAT_EQ(s1[0].X, 0);
    EXPECT_EQ(s1[0].Sup, 4);
    EXPECT_FLOAT_EQ(s1[2].X, 5000);
    // The reversed span's first section lies at the line's far end.
    EXPECT_FLOAT_EQ(s2[0].X, 10000);
    EXPECT_EQ(s2[0].Sup, 4);
    EXPECT_FLOAT_EQ(s2[1].X, 7500);
    EXPECT_FLOAT_EQ(s2[2].X, 5000);
    EXPECT_FLOAT_EQ(l.Campate[0].Altezza, 600);
    EXPECT_FLOAT_EQ(l.Campate[0].Mat.fyk, vantor2::AcciaioB450C().fyk);
}
