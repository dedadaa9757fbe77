// Composite columns of every kind from the model's 'K' section types: the
// kind read from the type (the catalogue's tube or I-profile and the outline
// D1 x D2, D3), the check input written from it and checked. Figures of
// tests/checks/riferimenti/composte_tipologie.py (EN 1994-1-1 (6.30),
// (6.33)-(6.36), (6.39)-(6.40); NTC 2018 §4.3.5).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "platform/vantor/Errori.h"

using namespace checks;

namespace {

vantor2::TSezione TipologiaK(const std::string& nome, float d1, float d2, float d3 = 0)
{
    vantor2::TSezione t;
    t.Forma = 'K';
    t.Nome = nome;
    t.D[1] = d1, t.D[2] = d2, t.D[3] = d3;
    t.NumMateriale = t.NumMateriale2 = 1;
    return t;
}

struct TCasoLettura {
    const char* Nome;
    float D1, D2, D3;
    TTipoSezComp Tipo;
    float H, B, t;   // the tube (mm), 0 where none
};

// The check input of one kind with one action at the head (N compression
// in kN, Mx in kN·m), the foot's entries without forces.
quarnet::TGRUFO Ingresso(const vantor2::TSezione& t, double fy, double fck, float cop, float nb, float fi, double l0Cm,
                         double nKn, double mKnm)
{
    const auto k = SezioneTipologiaComposta(t);
    checkdata::TDatiColonnaMista d;
    d.Nome = "1 - Piano 1";
    d.SezioneComposta = true;
    d.Acciaio.fy = static_cast<float>(fy), d.Acciaio.fu = static_cast<float>(fy * 1.2), d.Acciaio.GammaM0 = 1.05f;
    d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
    d.Cls.fck = static_cast<float>(fck);
    d.Cls.fcd = static_cast<float>(0.85 * fck / 1.5);
    d.Cls.Ecm = static_cast<float>(22000 * std::pow((fck + 8) / 10, 0.3));
    d.Cls.GammaC = 1.5f;
    d.Profilo = k.Profilo;
    d.TipoComposta = static_cast<uint8_t>(k.Tipo);
    d.Tubo = k.Tubo;
    d.LuceCm = static_cast<float>(l0Cm);
    d.ValoriSezione = {t.D[1], t.D[2], cop, nb, fi};
    auto testa = std::make_unique<checkdata::TSezVerAste>(), piede = std::make_unique<checkdata::TSezVerAste>();
    for (auto* b : {&testa->DiagSlu.Min, &testa->DiagSlu.Max}) {
        b->Valori[0][3] = static_cast<float>(-nKn * 100);   // daN, compression negative
        b->Valori[0][6] = static_cast<float>(mKnm * 100);   // daN·m
    }
    quarnet::TGRUFO g;
    checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, g);
    return g;
}

} // namespace

TEST(ColonneCompostaTipologie, TipoDallaTipologia)
{
    using T = TTipoSezComp;
    const TCasoLettura casi[] = {
        {"CHS 219.1x8", 21.91f, 0, 0, T::TuboCircolare, 219.1f, 219.1f, 8},
        {"RHS 300x200x10 CF", 20, 30, 0, T::TuboRettangolare, 300, 200, 10},
        // Turned: D1 along the tube's 300 mm side.
        {"RHS 300x200x10", 30, 20, 0, T::TuboRettangolare, 200, 300, 10},
        {"SHS 250x250x8", 25, 25, 0, T::TuboRettangolare, 250, 250, 8},
        {"HE 200 B", 40, 40, 0, T::ProfiloRivestito, 0, 0, 0},
        {"HE 300 B", 30, 30, 0, T::ProfiloParzRivestito, 0, 0, 0},
        {"HE 200 B", 40, 0, 0, T::ProfiloInCerchio, 0, 0, 0},
        {"HE 200 B", 40.64f, 0, 1.0f, T::ProfiloInTubo, 406.4f, 406.4f, 10},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.Nome) + " " + std::to_string(c.D1) + " x " + std::to_string(c.D2));
        const auto k = SezioneTipologiaComposta(TipologiaK(c.Nome, c.D1, c.D2, c.D3));
        EXPECT_EQ(k.Tipo, c.Tipo);
        EXPECT_NEAR(k.Tubo.H, c.H, 1e-3);
        EXPECT_NEAR(k.Tubo.B, c.B, 1e-3);
        EXPECT_NEAR(k.Tubo.t, c.t, 1e-4);
        const bool tubo = c.Tipo == T::TuboCircolare || c.Tipo == T::TuboRettangolare;
        EXPECT_EQ(k.Profilo.empty(), tubo);
    }
    // The cold-formed tube's corner, the hot-finished one's when no process is named.
    EXPECT_FLOAT_EQ(SezioneTipologiaComposta(TipologiaK("RHS 300x200x10 CF", 20, 30)).Tubo.Ro, 25);
    EXPECT_FLOAT_EQ(SezioneTipologiaComposta(TipologiaK("RHS 300x200x10", 20, 30)).Tubo.Ro, 15);
    EXPECT_FLOAT_EQ(SezioneTipologiaComposta(TipologiaK("CHS 219.1x8", 21.91f, 0)).Tubo.A, 53.06f);
}

TEST(ColonneCompostaTipologie, TipologieSbagliateRifiutate)
{
    const struct {
        const char* Nome;
        float D1, D2, D3;
        const char* Testo;
    } casi[] = {
        {"CHS 219.1x8", 21.91f, 21.91f, 0, "D2 = 0"},
        {"CHS 219.1x8", 25, 0, 0, "diametro del tubo (21.91 cm)"},
        {"RHS 300x200x10", 20, 25, 0, "non sono i lati del tubo (20 x 30 cm)"},
        {"HE 200 B", 25, 0, 0, "non entra nel cerchio"},
        {"HE 200 B", 30, 0, 1.5f, "non entra nel tubo"},
        {"HE 200 B", 18, 40, 0, "esce dal calcestruzzo"},
        {"XYZ 100", 40, 40, 0, "né un tubo del catalogo"},
        {"HE 200 B", 0, 0, 0, "senza le dimensioni"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        try {
            (void)SezioneTipologiaComposta(TipologiaK(c.Nome, c.D1, c.D2, c.D3));
            ADD_FAILURE() << "accepted";
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find(c.Testo), std::string::npos) << e.what();
        }
    }
}

// Each kind prepared as the run prepares it and checked: the plastic
// resistance of the record's head by hand.
TEST(ColonneCompostaTipologie, IngressoEVerificaDiOgniTipo)
{
    const struct {
        vantor2::TSezione t;
        double fy, fck;
        float cop, nb, fi;
        uint8_t tipo;
        double NplRdKn;
    } casi[] = {
        {TipologiaK("CHS 219.1x8", 21.91f, 0), 355, 30, 0, 0, 0, 1, 2441.72},
        {TipologiaK("RHS 300x200x10 CF", 20, 30), 355, 30, 4, 4, 16, 2, 4432.38},
        {TipologiaK("HE 300 B", 30, 30), 355, 25, 5, 4, 20, 4, 6577.98},
        {TipologiaK("HE 200 B", 40, 0), 275, 25, 4, 6, 16, 5, 4169.57},
        {TipologiaK("HE 200 B", 40.64f, 0, 1.0f), 355, 30, 0, 0, 0, 6, 9039.40},
    };
    using O = checkdata::TGrufoOffset;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.t.Nome);
        auto g = Ingresso(c.t, c.fy, c.fck, c.cop, c.nb, c.fi, 350, 1000, 50);
        EXPECT_EQ(g.Get<uint8_t>(O::TipoComposta), c.tipo);
        // The bars of the record as the engine lays them.
        TSezioneComposta s;
        std::vector<TAzioneComposta> az;
        SezioneCompostaDaRecord(g, s, az);
        EXPECT_EQ(static_cast<int>(s.Tipo), c.tipo);
        EXPECT_EQ(s.Barre.size(), static_cast<std::size_t>(c.nb));
        const auto o = VerificaColonnaMista(g);
        EXPECT_TRUE(o.VerCOLEffettuate);
        EXPECT_NEAR(o.CAR.Get<float>(0) / 100.0, c.NplRdKn, 0.0002 * c.NplRdKn);
    }
    // The bars of the partial encasement beside the web between the
    // flanges: x = ±(150 − 50), y = ±(150 − 19 − 50) mm.
    {
        auto g = Ingresso(casi[2].t, 355, 25, 5, 4, 20, 350, 1000, 50);
        TSezioneComposta s;
        std::vector<TAzioneComposta> az;
        SezioneCompostaDaRecord(g, s, az);
        ASSERT_EQ(s.Barre.size(), 4u);
        for (const auto& b : s.Barre) {
            EXPECT_DOUBLE_EQ(std::fabs(b.x), 100);
            EXPECT_DOUBLE_EQ(std::fabs(b.y), 81);
        }
    }
    // Six bars round the circle at 200 − 40 mm.
    {
        auto g = Ingresso(casi[3].t, 275, 25, 4, 6, 16, 350, 1000, 50);
        TSezioneComposta s;
        std::vector<TAzioneComposta> az;
        SezioneCompostaDaRecord(g, s, az);
        ASSERT_EQ(s.Barre.size(), 6u);
        for (const auto& b : s.Barre)
            EXPECT_NEAR(std::hypot(b.x, b.y), 160, 1e-9);
    }
}

// The filled circular tube 3.5 m long: slenderness and buckling factor of
// the head (curve a); 1 m long under N 2 500 kN (above the plain 2 441.72)
// and M 2 kN·m the confined core keeps the section within its resistance
// (2 708.6 kN, ηa 0.8515, ηc 1.9044): the column fails by buckling, χ 1,
// FsN = 2 441.72 / 2 500, not by the section's crushing.
TEST(ColonneCompostaTipologie, TuboCircolareSnellezzaEConfinamento)
{
    const auto t = TipologiaK("CHS 219.1x8", 21.91f, 0);
    {
        auto g = Ingresso(t, 355, 30, 0, 0, 0, 350, 1000, 50);
        const auto o = VerificaColonnaMista(g);
        EXPECT_NEAR(o.CAR.Get<float>(4 * 6), 0.6715, 5e-4);
        EXPECT_NEAR(o.CAR.Get<float>(4 * 8), 0.8607, 5e-4);
    }
    auto g = Ingresso(t, 355, 30, 0, 0, 0, 100, 2500, 2);
    const auto o = VerificaColonnaMista(g);
    EXPECT_NEAR(o.CAR.Get<float>(4 * 6), 0.1918, 5e-4);
    EXPECT_EQ(o.CdErr, CC_Instabilita);
    ASSERT_FALSE(o.Sez.empty());
    EXPECT_EQ(o.Sez[0].Get<int32_t>(TOffRisComposta::Codice), CC_Instabilita);
    EXPECT_NEAR(o.Sez[0].Get<float>(TOffRisComposta::Valori + 4 * 13), 0.97669, 2e-4);
    // The confined resistance of that action's section, e = M/N = 0.8 mm.
    TSezioneComposta s;
    std::vector<TAzioneComposta> az;
    SezioneCompostaDaRecord(g, s, az);
    TSezCompDati d = s.Altra;
    d.fy = s.fy, d.fck = s.fck, d.GammaA = s.GammaA, d.GammaC = s.GammaC, d.GammaS = s.GammaS;
    EXPECT_NEAR(NplRdConfinato(d, CalcolaCaratteristicheSezComp(d), 0.1918, 0.8) / 1e3, 2708.6, 0.5);
}

// An older record (no kind byte) reads as the encased I-profile it was.
TEST(ColonneCompostaTipologie, RecordPrecedenteProfiloRivestito)
{
    auto g = Ingresso(TipologiaK("HE 200 B", 40, 40), 275, 25, 0, 0, 0, 350, 1000, 50);
    using O = checkdata::TGrufoOffset;
    EXPECT_EQ(g.Get<uint8_t>(O::TipoComposta), 3);
    g.Set<uint8_t>(O::TipoComposta, 0);
    TSezioneComposta s;
    std::vector<TAzioneComposta> az;
    SezioneCompostaDaRecord(g, s, az);
    EXPECT_EQ(s.Tipo, TTipoSezComp::ProfiloRivestito);
    g.Set<uint8_t>(O::TipoComposta, 9);
    EXPECT_THROW(SezioneCompostaDaRecord(g, s, az), vantor::EFileDanneggiato);
}

// The picture of the encased I (kind 3) read from the record: the profile's
// three plates and its four root fillets (r 18 mm of the catalogue's HE 200 B),
// so the drawn steel is the check's; plates alone were 7530 mm².
TEST(ColonneCompostaTipologie, DisegnoProfiloRivestitoConIRaccordi)
{
    auto g = Ingresso(TipologiaK("HE 200 B", 40, 40), 275, 25, 4, 4, 16, 350, 1000, 50);
    TSezioneComposta s;
    std::vector<TAzioneComposta> az;
    SezioneCompostaDaRecord(g, s, az);
    ASSERT_EQ(s.Tipo, TTipoSezComp::ProfiloRivestito);
    EXPECT_DOUBLE_EQ(s.r, 18);
    const auto d = DisegnoSezioneComposta(s);
    ASSERT_EQ(d.Parti.size(), 8u);   // concrete, three plates, four fillets
    EXPECT_FALSE(d.Parti.front().Acciaio);
    double acciaio = 0;   // cm²
    for (const auto& p : d.Parti) {
        if (!p.Acciaio)
            continue;
        double a2 = 0;
        for (std::size_t i = 0; i < p.Vertici.size(); ++i) {
            const auto& u = p.Vertici[i];
            const auto& w = p.Vertici[(i + 1) % p.Vertici.size()];
            a2 += u.first * w.second - w.first * u.second;
        }
        acciaio += std::fabs(a2) / 2;
    }
    EXPECT_NEAR(acciaio * 100, 7808.2262, 1e-3);
    EXPECT_EQ(d.Barre.size(), 4u);
}
