// Beam lines with sloping members: the bars laid along the developed top
// face and bent onto the members (top bars joined over a ridge, bottom
// bars crossed and anchored past it, web side bars bent), every section
// served, no bar over the stock length; the bars of one face spread into
// layers at the clear spacing of NTC 2018 §4.1.6.1.3 / EN 1992-1-1 §8.2;
// and the joints of straight bars moved off the intermediate supports into
// laps at mid-span, never in a critical zone. Reference figures:
// riferimenti/ferri_travata_piega.py.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"

using namespace checks;
using checkdata::TPuntoFerro;

namespace {

constexpr double Gradi = 3.14159265358979323846 / 180.0;

// Two spans of 5000 mm along the top face, +20 and -20 degrees (a ridge
// on the middle support), 300 x 500, cover 40, anchorage 40 diameters.
TLineaFerri LineaColmo(int32_t sup, int32_t inf, uint8_t fi)
{
    TLineaFerri l;
    l.Copriferro = 40;
    l.LunghezzaMax = 12000;
    l.NumDiametri = 40;
    l.Appoggi = {300, 300, 300};
    for (int v = 0; v < 2; ++v) {
        TCampataLinea c;
        c.Xi = 5000.0f * v;
        c.Xf = c.Xi + 5000;
        c.Altezza = 500;
        c.Larghezza = 300;
        c.Mat = {4500, 1.15f, 18, 1.5f, vantor::TNormativa::Eurocodici};
        c.DiamSup = c.DiamInf = fi;
        c.LungAste = {5000};
        c.InclAste = {static_cast<float>((v == 0 ? 20 : -20) * Gradi)};
        for (int k = 0; k <= 8; ++k)
            c.Sezioni.push_back({c.Xi + 625.0f * k, sup, inf});
        l.Campate.push_back(c);
    }
    return l;
}

TFamiglieLinea FamiglieColmo(int32_t sup, int32_t inf, int32_t laterali)
{
    TFamiglieLinea f;
    f.Angolo = LineaColmo(sup, inf, 16);
    f.Continui = f.Aggiunti = f.Sagomati = LineaColmo(0, 0, 16);
    f.Laterali = LineaColmo(laterali, laterali, 12);
    return f;
}

bool HaVertice(const std::vector<TPuntoFerro>& p, double x, double y, double tol = 0.01)
{
    for (const auto& q : p)
        if (std::fabs(q.x - x) <= tol && std::fabs(q.y - y) <= tol)
            return true;
    return false;
}

bool Superiore(uint8_t t)
{
    return t == checkdata::TF_DirittoSup || t == checkdata::TF_MonconeSupSx || t == checkdata::TF_MonconeSupDx;
}
bool Inferiore(uint8_t t)
{
    return t == checkdata::TF_DirittoInf || t == checkdata::TF_MonconeInfSx || t == checkdata::TF_MonconeInfDx;
}

// Every section of the line served by at least the bars it asks for, on
// each face, by the bars laid in `lavoro`.
void SezioniServite(const TLineaFerri& l, const TFerriOtt& lavoro)
{
    TArrayFerroTravata ferri;
    ASSERT_NO_THROW(ConvertiFerriTravata(lavoro, ferri, 0));
    for (const auto& c : l.Campate)
        for (const auto& s : c.Sezioni) {
            std::vector<std::size_t> servono;
            FerriSezioneLinea(l, ferri, s.X, servono);
            int32_t ns = 0, ni = 0;
            for (std::size_t k : servono) {
                if (Superiore(ferri[k].TipoFerro))
                    ns += ferri[k].Num;
                else if (Inferiore(ferri[k].TipoFerro))
                    ni += ferri[k].Num;
            }
            EXPECT_GE(ns, s.Sup) << "section at " << s.X;
            EXPECT_GE(ni, s.Inf) << "section at " << s.X;
        }
}

} // namespace

TEST(PiegaFerriSulleAste, ColmoUnisceISuperioriIncrociaGliInferioriEPiegaQuelliDiParete)
{
    const TFamiglieLinea f = FamiglieColmo(2, 3, 1);
    TFerriOtt lavoro;
    ASSERT_NO_THROW(PosaFerriLinea(f, lavoro));
    int sopra = 0, sotto = 0, parete = 0;
    bool piegaSup = false, fineA = false, inizioB = false, piegaParete = false;
    for (std::size_t e = 0; e < lavoro.Conta(); ++e) {
        const auto& p = lavoro.Coordinate[e];
        const uint8_t t = lavoro.TipoFerro[e];
        float l = 0;
        LunghezzaPolilinea(p, l);
        EXPECT_LE(l, 12000.0f) << "bar " << e;
        if (Superiore(t)) {
            sopra += lavoro.nFerriPos[e];
            piegaSup = piegaSup || HaVertice(p, 4698.463, 1667.534);
        } else if (Inferiore(t)) {
            sotto += lavoro.nFerriPos[e];
            fineA = fineA || HaVertice(p, 5299.866, 1439.472);
            inizioB = inizioB || HaVertice(p, 4097.060, 1439.472);
        } else if (t == checkdata::TF_FerroDiPareteAnima_Inf) {
            parete += lavoro.nFerriPos[e];
            piegaParete = piegaParete || HaVertice(p, 4698.463, 1444.056);
        }
    }
    // Top bars: one bar of 2 over the ridge, bent at the crossing of the
    // two top bar lines.
    EXPECT_EQ(sopra, 2);
    EXPECT_TRUE(piegaSup);
    // Bottom bars: two pieces of 3, each running straight on 40 fi = 640 mm
    // past the crossing of the bottom bar lines.
    EXPECT_EQ(sotto, 6);
    EXPECT_TRUE(fineA);
    EXPECT_TRUE(inizioB);
    // Web side bars: one row on each face, bent at the ridge.
    EXPECT_EQ(parete, 2);
    EXPECT_TRUE(piegaParete);
    // Steel: the layout may add, never lose. The sections ask 2 + 3 bars of
    // 16 over the 10 m of the top face: 5 x 201.06 mm2 x 10 m x 7850 kg/m3
    // = 78.917 kg.
    double peso = 0;
    for (std::size_t e = 0; e < lavoro.Conta(); ++e) {
        if (!Superiore(lavoro.TipoFerro[e]) && !Inferiore(lavoro.TipoFerro[e]))
            continue;
        float l = 0;
        LunghezzaPolilinea(lavoro.Coordinate[e], l);
        peso += lavoro.nFerriPos[e] * (3.14159265358979323846 * 8 * 8) * l * 7850e-9;
    }
    EXPECT_GE(peso, 78.916);

    // Every section of both spans is served by the bars it asks for.
    SezioniServite(f.Angolo, lavoro);
}

TEST(PiegaFerriSulleAste, ValleIncrociaISuperioriEBarreCorteSiTaglianoEntroLaLunghezzaCommerciale)
{
    // The same line the other way up: a valley, where the top bars are on
    // the inner side; stock bars of 6 m.
    TFamiglieLinea f = FamiglieColmo(2, 3, 1);
    for (TLineaFerri* l : {&f.Angolo, &f.Continui, &f.Laterali, &f.Aggiunti, &f.Sagomati}) {
        l->LunghezzaMax = 6000;
        for (auto& c : l->Campate)
            c.InclAste[0] = -c.InclAste[0];
    }
    TFerriOtt lavoro;
    ASSERT_NO_THROW(PosaFerriLinea(f, lavoro));
    int pezziSup = 0, pezziParete = 0;
    for (std::size_t e = 0; e < lavoro.Conta(); ++e) {
        float l = 0;
        LunghezzaPolilinea(lavoro.Coordinate[e], l);
        EXPECT_LE(l, 6000.0f) << "bar " << e;
        pezziSup += Superiore(lavoro.TipoFerro[e]) ? 1 : 0;
        pezziParete += lavoro.TipoFerro[e] == checkdata::TF_FerroDiPareteAnima_Inf ? 1 : 0;
    }
    EXPECT_GE(pezziSup, 2);
    EXPECT_GE(pezziParete, 2); // the 10.2 m side rows are cut and lapped
    SezioniServite(f.Angolo, lavoro);
}

TEST(PiegaFerriSulleAste, GinocchioDentroLaCampata)
{
    // One span of a level member of 2500 mm and one rising 15 degrees for
    // 2500 mm (a valley inside the span): the bottom bars bend at the
    // crossing of their two lines, the top bars are crossed there.
    TFamiglieLinea f = FamiglieColmo(2, 3, 0);
    for (TLineaFerri* l : {&f.Angolo, &f.Continui, &f.Laterali, &f.Aggiunti, &f.Sagomati}) {
        l->Campate.resize(1);
        l->Appoggi.resize(2);
        l->Campate[0].LungAste = {2500, 2500};
        l->Campate[0].InclAste = {0.0f, static_cast<float>(15 * Gradi)};
    }
    TFerriOtt lavoro;
    ASSERT_NO_THROW(PosaFerriLinea(f, lavoro));
    bool piegaInf = false;
    int pezziSup = 0, sotto = 0;
    for (std::size_t e = 0; e < lavoro.Conta(); ++e) {
        if (Inferiore(lavoro.TipoFerro[e])) {
            sotto += lavoro.nFerriPos[e];
            piegaInf = piegaInf || HaVertice(lavoro.Coordinate[e], 2560.560, -460.000);
        }
        pezziSup += Superiore(lavoro.TipoFerro[e]) ? 1 : 0;
    }
    EXPECT_TRUE(piegaInf);
    EXPECT_EQ(sotto, 3);
    EXPECT_EQ(pezziSup, 2);
    SezioniServite(f.Angolo, lavoro);
}

TEST(PiegaFerriSulleAste, MembraturaCurvaEntraNelRecordDellaBarra)
{
    // A span of 25 members of 200 mm turning half a degree each (a curved
    // ramp): the bars keep no more points than a bar record holds, and
    // every section is still served.
    TFamiglieLinea f = FamiglieColmo(2, 3, 0);
    for (TLineaFerri* l : {&f.Angolo, &f.Continui, &f.Laterali, &f.Aggiunti, &f.Sagomati}) {
        l->Campate.resize(1);
        l->Appoggi.resize(2);
        l->Campate[0].LungAste.assign(25, 200.0f);
        l->Campate[0].InclAste.clear();
        for (int m = 0; m < 25; ++m)
            l->Campate[0].InclAste.push_back(static_cast<float>(0.5 * m * Gradi));
    }
    TFerriOtt lavoro;
    ASSERT_NO_THROW(PosaFerriLinea(f, lavoro));
    int sopra = 0;
    for (std::size_t e = 0; e < lavoro.Conta(); ++e) {
        EXPECT_LE(lavoro.Coordinate[e].size(), static_cast<std::size_t>(checkdata::TFerroTravata::MaxVertici));
        sopra += Superiore(lavoro.TipoFerro[e]) ? 1 : 0;
    }
    // Half a degree a kink: the top bars bend with the face, one bar.
    EXPECT_EQ(sopra, 1);
    SezioniServite(f.Angolo, lavoro);
}

TEST(PiegaFerriSulleAste, LineaPianaResta)
{
    TLineaFerri l = LineaColmo(2, 2, 16);
    for (auto& c : l.Campate)
        c.InclAste = {0.0f};
    TFerriOtt f;
    f.Aggiungi(2, 16, {{-110, -40}, {10110, -40}}, checkdata::TF_DirittoSup);
    const auto prima = f.Coordinate;
    EXPECT_FALSE(LineaInclinata(l));
    EXPECT_EQ(PiegaFerriSulleAste(l, f), 0.0f);
    EXPECT_EQ(f.Coordinate, prima);
}

namespace {

TLineaFerri LineaPiana(float larghezza, float inerte = 0)
{
    TLineaFerri l;
    l.Copriferro = 40;
    l.Appoggi = {300, 300};
    l.DiametroMaxInerte = inerte;
    TCampataLinea c;
    c.Xi = 0;
    c.Xf = 12000;
    c.Altezza = 500;
    c.Larghezza = larghezza;
    l.Campate.push_back(c);
    return l;
}

} // namespace

TEST(SpostaFerriSovrappostiTravata, SecondoStratoAllInterferroDellaNorma)
{
    using namespace checkdata;
    // b 300, c 40: 220 mm between the outer axes; fi 20 with s = 20 mm:
    // 6 bars a layer, the next layer 40 mm inside.
    struct TCaso {
        float Inerte;
        int32_t Dritti, Monconi;
        int32_t AttesiNelPrimo; // bars of the stub group left in the first layer
        float Passo;
    };
    for (const TCaso& k : {TCaso{0, 4, 2, 2, 40}, TCaso{0, 4, 3, 0, 40}, TCaso{25, 4, 2, 0, 50}}) {
        TLineaFerri l = LineaPiana(300, k.Inerte);
        TFerriOtt f;
        f.Aggiungi(k.Dritti, 20, {{-110, -300}, {-110, -40}, {12110, -40}, {12110, -300}}, TF_DirittoSup);
        f.Aggiungi(k.Monconi, 20, {{-110, -40}, {2000, -40}}, TF_MonconeSupSx);
        // Bottom bars: never mixed with the top ones.
        f.Aggiungi(5, 20, {{-110, -460}, {12110, -460}}, TF_DirittoInf);
        const TSpostaFerro s = SpostaFerriSovrappostiTravata(l, f);
        const bool sposta = k.AttesiNelPrimo == 0;
        EXPECT_EQ(s.nFerriSpost, sposta ? 1 : 0) << k.Inerte << " " << k.Monconi;
        // The long bars keep the outer layer, the stubs go inside.
        EXPECT_FLOAT_EQ(f.Coordinate[0][1].y, -40);
        EXPECT_FLOAT_EQ(f.Coordinate[1][0].y, sposta ? -40 - k.Passo : -40);
        EXPECT_FLOAT_EQ(f.Coordinate[2][0].y, -460);
        if (sposta) {
            EXPECT_EQ(s.nFerro[0], 1);
            EXPECT_FLOAT_EQ(s.Traslazione[0], k.Passo);
            EXPECT_TRUE(s.Eliminato[0]);
        }
    }
}

TEST(SpostaFerriSovrappostiTravata, GruppoTroppoLargoDivisoESovrapposizioniInContatto)
{
    using namespace checkdata;
    {
        // 8 bars of 20 in a 300 web: 6 stay, 2 go 40 mm up from the bottom.
        TLineaFerri l = LineaPiana(300);
        TFerriOtt f;
        f.Aggiungi(8, 20, {{-110, -460}, {12110, -460}}, TF_DirittoInf);
        SpostaFerriSovrappostiTravata(l, f);
        ASSERT_EQ(f.Conta(), 2u);
        EXPECT_EQ(f.nFerriPos[0], 6);
        EXPECT_EQ(f.nFerriPos[1], 2);
        EXPECT_FLOAT_EQ(f.Coordinate[1][0].y, -420);
    }
    {
        // Two pieces of one bar lapped by 900 mm (1.5 x 600) lie in contact:
        // with 2 stubs over the lap the face holds 6, not 10.
        TLineaFerri l = LineaPiana(300);
        TFerriOtt f;
        f.Aggiungi(4, 20, {{-110, -40}, {6000, -40}}, TF_DirittoSup);
        f.Aggiungi(4, 20, {{5100, -40}, {12110, -40}}, TF_DirittoSup);
        for (std::size_t e = 0; e < 2; ++e)
            f.AncoraggioIniziale[e] = f.AncoraggioFinale[e] = 600;
        f.Aggiungi(2, 20, {{4000, -40}, {7000, -40}}, TF_DirittoSup);
        EXPECT_EQ(SpostaFerriSovrappostiTravata(l, f).nFerriSpost, 0);
    }
    {
        // 8 bars of 20 in two pieces lapped by 1200 mm (l0 past 1.5 times
        // their 600 mm anchorage, within 1.5/0.7 of it): each piece keeps 6
        // in the outer layer and sends 2 inside, the two pieces still side
        // by side; the lap is one set of bars, not 16 over three layers.
        TLineaFerri l = LineaPiana(300);
        TFerriOtt f;
        f.Aggiungi(8, 20, {{-110, -40}, {6600, -40}}, TF_DirittoSup);
        f.Aggiungi(8, 20, {{5400, -40}, {12110, -40}}, TF_DirittoSup);
        for (std::size_t e = 0; e < 2; ++e)
            f.AncoraggioIniziale[e] = f.AncoraggioFinale[e] = 600;
        const TSpostaFerro s = SpostaFerriSovrappostiTravata(l, f);
        ASSERT_EQ(f.Conta(), 4u);
        EXPECT_EQ(s.nFerriSpost, 2);
        for (std::size_t e = 0; e < 2; ++e) {
            EXPECT_EQ(f.nFerriPos[e], 6) << e;
            EXPECT_FLOAT_EQ(f.Coordinate[e][0].y, -40) << e;
            EXPECT_EQ(f.nFerriPos[e + 2], 2) << e;
            EXPECT_FLOAT_EQ(f.Coordinate[e + 2][0].y, -80) << e;
            EXPECT_FLOAT_EQ(f.Coordinate[e + 2][0].x, f.Coordinate[e][0].x) << e;
        }
    }
    {
        // Without a web width the bars are left as laid; more than three
        // layers are refused.
        TLineaFerri l = LineaPiana(0);
        TFerriOtt f;
        f.Aggiungi(30, 20, {{-110, -40}, {12110, -40}}, TF_DirittoSup);
        EXPECT_EQ(SpostaFerriSovrappostiTravata(l, f).nFerriSpost, 0);
        l = LineaPiana(300);
        EXPECT_THROW(SpostaFerriSovrappostiTravata(l, f), vantor::EMovra);
    }
}

TEST(LeggiFamiglieTravata, PendenzeDelleAsteNelVersoDellaTravata)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "checks_famiglie_pendenze";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp((dir / "Archivio").string());
    nubrel::TInputMovra m;
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& ed) {
        ed.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        ed.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione sz;
    sz.Forma = 'R';
    sz.NumMateriale = 1;
    sz.D[1] = 30;
    sz.D[2] = 50;
    const int tip = m.AggiungiTipologia(sz);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto prima = pref.Piano[1];
    pref.Piano[1].b[prefs::piano::Tra_CA_Lon_Mat] = 1;
    // Two spans of 500 cm along their members, each rising 20 degrees from
    // its own start; the second runs against the line, so that the line
    // rises to a ridge and falls again. Three top and three bottom bars of
    // 16 at every section.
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
        c->Aste.AlzoRad[1] = static_cast<float>(20 * Gradi);
        const auto pf = c->Mat_CA.PreFle(0);
        pf.SetB(checkdata::TCampataPreFleSLU::NumElemVer, 1);
        pf.SetB(checkdata::TCampataPreFleSLU::NumSezPerElemVer, 9);
        for (int d = 0; d < 9; ++d) {
            TArmInSezTrasv a;
            a.NumFerriContSup = 3;
            a.NumFerriContInf = 3;
            a.DiamCont = 16;
            a.Scrivi(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx + 96 * static_cast<std::size_t>(d));
        }
        c->FileWrite(r);
    }
    checkdata::TTravata t;
    t.Piano = 1;
    t.Ncamp = 2;
    t.Cop = 4;
    t.Campate.resize(2);
    t.Campate[0].Campata = 1;
    t.Campate[1].Campata = 2;
    t.Campate[1].InvCampata = true;
    t.Appoggi.resize(3);
    for (auto& a : t.Appoggi)
        a.Dimpin = 30;
    const auto f = LeggiFamiglieTravata(m, t, false);
    checkdata::TCampata::FileChiudi();
    pref.Piano[1] = prima;

    const auto& l = f.Continui;
    ASSERT_EQ(l.Campate.size(), 2u);
    ASSERT_EQ(l.Campate[0].InclAste.size(), 1u);
    ASSERT_EQ(l.Campate[1].InclAste.size(), 1u);
    EXPECT_NEAR(l.Campate[0].InclAste[0], 20 * Gradi, 1e-6);
    EXPECT_NEAR(l.Campate[1].InclAste[0], -20 * Gradi, 1e-6);
    EXPECT_FLOAT_EQ(l.Campate[1].LungAste[0], 5000);
    EXPECT_FLOAT_EQ(l.Campate[0].Larghezza, 300);
    EXPECT_TRUE(LineaInclinata(l));

    // Laid from the records: the top bars run over the ridge as one bar
    // bent at the crossing of the two top bar lines (x 4698.463, y
    // 1667.534: the same cover 40 and slopes as the hand line above), the
    // bottom bars are crossed there, every section is served.
    TFerriOtt lavoro;
    ASSERT_NO_THROW(PosaFerriLinea(f, lavoro));
    bool piegaSup = false;
    int pezziInf = 0;
    for (std::size_t e = 0; e < lavoro.Conta(); ++e) {
        piegaSup = piegaSup || (Superiore(lavoro.TipoFerro[e]) && HaVertice(lavoro.Coordinate[e], 4698.463, 1667.534));
        pezziInf += Inferiore(lavoro.TipoFerro[e]) ? 1 : 0;
    }
    EXPECT_TRUE(piegaSup);
    EXPECT_GE(pezziInf, 2);
    SezioniServite(l, lavoro);
}

namespace {

// Three level spans of 6000 (supports 300 wide), 300 x 500, cover 40; the
// anchorage 40 diameters.
TDatiFondiAppoggi DatiTreCampate(float luce = 6000)
{
    TDatiFondiAppoggi g;
    g.nCampate = 3;
    g.NumDiametri = 40;
    g.Tipo = checkdata::TF_DirittoSup;
    g.LunghezzaMassima = 12000;
    g.Larghezze = {300, 300, 300, 300};
    auto& D = g.DatiFusione;
    for (int i = 0; i <= 3; ++i)
        D.CoordAssePil.push_back(luce * i);
    D.EstradossoTrave.assign(4, 0);
    D.InclInizCamp.assign(3, 0);
    D.InclFinCamp.assign(3, 0);
    D.AltezzaSez.assign(3, 500);
    D.BaseSez.assign(3, 300);
    for (int i = 0; i < 3; ++i) {
        g.Sezioni.Forme.push_back(u'R');
        g.Sezioni.Dimensioni.push_back({300, 500, 40});
        g.Assi.push_back({{luce * i, 0}, {luce * (i + 1), 0}});
    }
    g.PezziCampata.assign(3, 1);
    g.LunghezzaBase.assign(3, 500);
    g.fyk.assign(3, 4500);
    g.GammaS.assign(3, 1.15f);
    g.fctk.assign(3, 18);
    g.fck.assign(3, 250);
    g.GammaC.assign(3, 1.5f);
    g.Normativa = vantor::TNormativa::Eurocodici; // eta1 = 0.7 in poor bond
    return g;
}

} // namespace

TEST(FondiFerriSugliAppoggi, GiuntoSpostatoInMezzeriaESovrapposto)
{
    using namespace checkdata;
    // B (0 to the support at 6000) and A (6000 to 18000) of 3 bars of 16:
    // span 1 is the first both reach within a 12 m bar (span 0 would make A
    // 15 000 long): the lap runs from 9000 - 640 to 9000 + 640 (40 fi a
    // side) on the top bar line.
    TDatiFondiAppoggi g = DatiTreCampate();
    TFerriOtt f;
    f.Aggiungi(3, 16, {{0, -40}, {6000, -40}}, TF_DirittoSup);
    f.Aggiungi(3, 16, {{6000, -40}, {18000, -40}}, TF_DirittoSup);
    FondiFerriSugliAppoggi(g, f);
    ASSERT_EQ(f.Conta(), 2u);
    EXPECT_EQ(f.Coordinate[0], (TPunti{{0, -40}, {6000, -40}, {9640, -40}}));
    EXPECT_EQ(f.Coordinate[1], (TPunti{{8360, -40}, {18000, -40}}));
    EXPECT_FLOAT_EQ(f.AncoraggioIniziale[1], 640);
    EXPECT_FLOAT_EQ(f.AncoraggioFinale[0], 640);

    // Counts 3 and 5: the 5 split into 3 (moved) and 2 (still on the support).
    TFerriOtt h;
    h.Aggiungi(3, 16, {{0, -40}, {6000, -40}}, TF_DirittoSup);
    h.Aggiungi(5, 16, {{6000, -40}, {18000, -40}}, TF_DirittoSup);
    FondiFerriSugliAppoggi(g, h);
    ASSERT_EQ(h.Conta(), 3u);
    EXPECT_EQ(h.nFerriPos[1], 3);
    EXPECT_EQ(h.nFerriPos[2], 2);
    EXPECT_FLOAT_EQ(h.Coordinate[1].front().x, 8360);
    EXPECT_FLOAT_EQ(h.Coordinate[2].front().x, 6000);
}

TEST(FondiFerriSugliAppoggi, GiuntiCheRestanoSullAppoggio)
{
    using namespace checkdata;
    struct TCaso {
        const char* Nome;
        uint8_t FiA;
        float Luce;
        bool Vietata;
        uint8_t Tipo;
    };
    // Diameters 16 and 20; spans of 2000 (300 + 1280 + 2 x 460 + 100 = 2600
    // needed); the middle of the span inside a stretch where no lap may lie;
    // a bar kind the pass does not treat.
    for (const TCaso& k : {TCaso{"diametri", 20, 6000, false, TF_DirittoSup}, TCaso{"corta", 16, 2000, false, TF_DirittoSup},
                           TCaso{"vietata", 16, 6000, true, TF_DirittoSup},
                           TCaso{"monconi", 16, 6000, false, TF_MonconeSupSx}}) {
        TDatiFondiAppoggi g = DatiTreCampate(k.Luce);
        g.Tipo = k.Tipo;
        if (k.Vietata)
            g.ZoneVietate = {{8000, 10000}};
        TFerriOtt f;
        f.Aggiungi(3, 16, {{0, -40}, {k.Luce, -40}}, TF_DirittoSup);
        f.Aggiungi(3, k.FiA, {{k.Luce, -40}, {3 * k.Luce, -40}}, TF_DirittoSup);
        const auto prima = f.Coordinate;
        FondiFerriSugliAppoggi(g, f);
        EXPECT_EQ(f.Coordinate, prima) << k.Nome;
    }
    // The bottom bars of spans of different depth keep their joint too.
    TDatiFondiAppoggi g = DatiTreCampate();
    g.Tipo = TF_DirittoInf;
    g.DatiFusione.AltezzaSez[1] = 600;
    TFerriOtt f;
    f.Aggiungi(3, 16, {{0, -460}, {6000, -460}}, TF_DirittoInf);
    f.Aggiungi(3, 16, {{6000, -460}, {18000, -460}}, TF_DirittoInf);
    const auto prima = f.Coordinate;
    FondiFerriSugliAppoggi(g, f);
    EXPECT_EQ(f.Coordinate, prima);
}

TEST(FondiFerriSugliAppoggi, AiutiDellePolilinee)
{
    for (const auto& [a, atteso] : {std::pair{-90.0f, 270.0f}, std::pair{360.0f, 0.0f}, std::pair{725.0f, 5.0f}}) {
        float x = a;
        NormalizzaAngoloGradi(x);
        EXPECT_FLOAT_EQ(x, atteso);
    }
    EXPECT_FLOAT_EQ(CopriferroSezione(u'R', {300, 500, 30}), 30);
    EXPECT_FLOAT_EQ(CopriferroSezione(u'Z', {300, 500, 30}), 20);
    // A ridge: the top layer is outside, the bottom inside; equal slopes neither.
    EXPECT_TRUE(ConfrontaInclinazioni(0, -0.1f, 0.1f));
    EXPECT_FALSE(ConfrontaInclinazioni(1, -0.1f, 0.1f));
    EXPECT_TRUE(ConfrontaInclinazioni(1, 0.1f, -0.1f));
    EXPECT_FALSE(ConfrontaInclinazioni(0, 0.1f, 0.1f));
    EXPECT_FALSE(ConfrontaInclinazioni(1, 0.1f, 0.1f));
    TFerriOtt f;
    f.Aggiungi(1, 16, {{0, 0}, {100, 0}}, checkdata::TF_DirittoSup);
    InserisciPuntoInizialeFerro(0, f, -50, 0);
    AggiungiPuntoFerro(0, f, 150, 0);
    EXPECT_EQ(f.Coordinate[0], (TPunti{{-50, 0}, {0, 0}, {100, 0}, {150, 0}}));
    // The first point moved to 50: the bar runs 50 back to 0, then to 150.
    EXPECT_FLOAT_EQ(LunghezzaConEstremoSpostato(f, 0, 1, {50, 0}, 10, 20), 230);
    TDatiFusioneFerri D = DatiTreCampate().DatiFusione;
    TPunti e, l;
    LineeSuperioriCampata(1, 2, D, 40, e, l);
    EXPECT_EQ(e, (TPunti{{6000, 0}, {12000, 0}}));
    EXPECT_EQ(l, (TPunti{{6000, -40}, {12000, -40}}));
    LineeInferioriCampata(1, 1, D, 40, e, l);
    EXPECT_EQ(e, (TPunti{{0, -500}, {6000, -500}}));
    EXPECT_EQ(l, (TPunti{{0, -460}, {6000, -460}}));
}

TEST(PosaFerriLinea, GiuntiInMezzeriaFuoriDalleZoneCritiche)
{
    // Three level spans of 6000 asking 3 top bars of 16 everywhere, the
    // joints of the top bars asked at mid-span, critical zones of 500: no
    // lap of the top bars reaches a support or a critical zone, every
    // section is served, no bar over 12 m.
    TFamiglieLinea f;
    TLineaFerri l;
    l.Copriferro = 40;
    l.LunghezzaMax = 12000;
    l.NumDiametri = 40;
    l.FondiSup = true;
    l.Appoggi = {300, 300, 300, 300};
    for (int v = 0; v < 3; ++v) {
        TCampataLinea c;
        c.Xi = 6000.0f * v;
        c.Xf = c.Xi + 6000;
        c.Altezza = 500;
        c.Larghezza = 300;
        c.ZonaCritica = 500;
        c.Mat = {4500, 1.15f, 18, 1.5f, vantor::TNormativa::Eurocodici};
        c.DiamSup = c.DiamInf = 16;
        for (int k = 0; k <= 8; ++k)
            c.Sezioni.push_back({c.Xi + 750.0f * k, 3, 2});
        l.Campate.push_back(c);
    }
    f.Angolo = l;
    TLineaFerri vuota = l;
    for (auto& c : vuota.Campate)
        for (auto& s : c.Sezioni)
            s.Sup = s.Inf = 0;
    f.Continui = f.Aggiunti = f.Sagomati = f.Laterali = vuota;
    TFerriOtt lavoro;
    ASSERT_NO_THROW(PosaFerriLinea(f, lavoro));
    SezioniServite(l, lavoro);
    // The joints over the supports at 6000 and 12000 moved into the middle
    // of the spans before them: laps 3000 -+ 640 and 9000 -+ 640.
    std::vector<std::pair<float, float>> tratti;
    for (std::size_t e = 0; e < lavoro.Conta(); ++e) {
        float lung = 0;
        LunghezzaPolilinea(lavoro.Coordinate[e], lung);
        EXPECT_LE(lung, 12000.0f);
        if (!Superiore(lavoro.TipoFerro[e]))
            continue;
        float a = 1e9f, b = -1e9f;
        for (const auto& q : lavoro.Coordinate[e])
            if (std::fabs(q.y + 40) < 0.5f)
                a = std::min(a, q.x), b = std::max(b, q.x);
        tratti.emplace_back(a, b);
    }
    for (std::size_t i = 0; i < tratti.size(); ++i)
        for (std::size_t j = i + 1; j < tratti.size(); ++j) {
            const float a = std::max(tratti[i].first, tratti[j].first), b = std::min(tratti[i].second, tratti[j].second);
            if (b <= a || (tratti[i].first <= tratti[j].first) == (tratti[i].second >= tratti[j].second))
                continue; // no lap: apart, or one inside the other (a stub beside a bar)
            EXPECT_TRUE((std::fabs(a - 2360) < 1 && std::fabs(b - 3640) < 1) ||
                        (std::fabs(a - 8360) < 1 && std::fabs(b - 9640) < 1))
                << "lap " << a << "-" << b;
            for (int k = 0; k <= 3; ++k) {
                const float za = 6000.0f * k - 150 - 500, zb = 6000.0f * k + 150 + 500;
                EXPECT_FALSE(a < zb && b > za) << "lap " << a << "-" << b << " at support " << k;
            }
        }
}
