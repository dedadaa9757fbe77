// A composite column in the check run: the framed example with one column of
// the first storey made of an HE 200 B encased in 40 x 40 cm of its concrete
// (section type 'K'), calculated, its checks generated and run. The column
// is checked (not left "non verificato"), its check input comes from the
// model and this run's envelopes, and each axial force carries the
// permanent loads' share of its combination.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>

#include "checkdata/preparation/UElemsAsteVerif.h"
#include "checkdata/preparation/UPreparaSezioniColonna.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "prefs/UCampiPiano.h"

using namespace checks;

namespace {

struct TEsempioComposta {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    int Tipo = 0;
    int Colonne = -1, NonVerificate = -1;
};

TEsempioComposta& EsempioComposta()
{
    static TEsempioComposta t;
    if (t.e)
        return t;
    t.e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*t.e, "colonna_composta", [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
            s.Nome = "S275", s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 810000, s.Gamma = 1.05f;
            s.PesoSpecifico = 7850;
        });
        vantor2::TSezione k = m.EditorTipologie.Tipologia(1);
        ASSERT_EQ(k.Forma, 'R');
        k.Forma = 'K';
        k.Nome = "HE 200 B";
        k.D[1] = 40;
        k.D[2] = 40;
        k.NumMateriale2 = 1;
        // HE 200 B (78.1 cm²) in 40 x 40: 0.0078 · 7850 + 0.1522 · 2500 daN/m.
        k.PesoSpecificoK = static_cast<float>((78.1e-4 * 7850 + (0.16 - 78.1e-4) * 2500) / 0.16);
        t.Tipo = m.AggiungiTipologia(k);
        for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
                if (m.GestioneAste.getAsta1(p, n).Sezione == 1) {
                    m.GestioneAste.setTipSezione(p, n, t.Tipo);
                    return;
                }
    });
    if (!t.e->Riuscito)
        return t;
    checkdata::ImpostaNomeFileTmp(t.e->Base);
    GeneraElementiVerifiche(t.e->Modello, *t.e->Calcolo.GetPSefInput(), t.e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(t.e->Modello, t.e->Base, t.e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.Esegui(false);
    const auto& fase = mv.PerFase[TTipoFaseVerifica::FaseVerColonne];
    t.Colonne = fase.Elementi;
    t.NonVerificate = fase.NonVerificati;
    return t;
}

// The run's composite column read back.
std::unique_ptr<checkdata::TColonna> ColonnaComposta(const TEsempioComposta& t)
{
    checkdata::ImpostaNomeFileTmp(t.e->Base);
    checkdata::TColonna::FileApri(false);
    std::unique_ptr<checkdata::TColonna> trovata;
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(k);
        if (c->Tipologia == t.Tipo) {
            EXPECT_FALSE(trovata) << "more than one composite column";
            trovata = std::move(c);
        }
    }
    checkdata::TColonna::FileChiudi();
    return trovata;
}

} // namespace

TEST(ColonneCompostaCorsa, VerificataDalModelloNellaCorsa)
{
    auto& t = EsempioComposta();
    ASSERT_TRUE(t.e->Riuscito);
    ASSERT_GT(t.Tipo, 0);
    EXPECT_GT(t.Colonne, 0);
    EXPECT_EQ(t.NonVerificate, 0);

    const auto c = ColonnaComposta(t);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->Mat_CA.SezComp);
    EXPECT_TRUE(c->EsitoVerifica == checkdata::EV_OK || c->EsitoVerifica == checkdata::EV_KO);
    using K = checkdata::TColonna_Mat_CA;
    const auto v = c->Mat_CA.V();
    EXPECT_TRUE(v.Bool(K::VerCOLEffettuate));

    // The input the run prepared and kept in the record.
    auto g = std::make_unique<quarnet::TGRUFO>();
    std::memcpy(g->data(), c->Mat_CA.Dati.data() + K::DatInp, quarnet::TGRUFO::Dimensione);
    using O = checkdata::TGrufoOffset;
    EXPECT_EQ(g->Get<uint8_t>(O::FlagGeometria), 1);
    EXPECT_EQ(g->Get<uint8_t>(O::TipoSezione), 3);
    TSezioneComposta s;
    std::vector<TAzioneComposta> az;
    SezioneCompostaDaRecord(*g, s, az);
    // HE 200 B of the catalogue, S275 (fy 275 N/mm²), C25/30 40 x 40 cm.
    EXPECT_FLOAT_EQ(s.h, 200);
    EXPECT_FLOAT_EQ(s.b, 200);
    EXPECT_NEAR(s.Aa, 7810, 10);
    EXPECT_FLOAT_EQ(s.fy, 275);
    EXPECT_DOUBLE_EQ(s.bc, 400);
    EXPECT_DOUBLE_EQ(s.hc, 400);
    EXPECT_NEAR(s.fck, 25, 0.01);
    EXPECT_TRUE(s.Barre.empty());
    EXPECT_DOUBLE_EQ(s.L0, static_cast<double>(std::lround(c->Luce * 10)));
    // Head and foot, least and greatest diagram each.
    ASSERT_GE(az.size(), 4u);
    // The checked figures are the engine's on this input (its own
    // references: composte_*.py).
    const auto ris = VerificaColonnaComposta(s, az);
    EXPECT_FLOAT_EQ(v.Get<float>(K::fs), static_cast<float>(ris.Fs));
    EXPECT_FLOAT_EQ(v.Get<float>(K::CAR), static_cast<float>(ris.NplRd / 10));
    // Npl,Rd = Aa fy/γa + 0.85 Ac fck/γc (EN 1994-1-1 (6.30), NTC 2018
    // §4.3.5.2.1; composte_corsa.py): 4 201.0 kN.
    EXPECT_NEAR(ris.NplRd / 1e3, 4201.0, 0.5);

    // Every compressed entry carries its permanent part, of the same sense
    // and not beyond the force; gravity dominates a first-storey column.
    int conPermanenti = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_GE(az[i].NG, 0.0);
        if (az[i].N > 0) {
            EXPECT_LE(az[i].NG, az[i].N * (1 + 1e-6)) << i;
            if (az[i].NG > 0.3 * az[i].N)
                ++conPermanenti;
        }
    }
    EXPECT_GE(conPermanenti, 2);
}

// The permanent share of a combination against the same combination taken
// by the envelope routine over the permanent rows alone, and the whole
// combination's axial force as that share plus the other rows'.
TEST(ColonneCompostaCorsa, QuotaPermanenteDellaCombinazione)
{
    auto& t = EsempioComposta();
    ASSERT_TRUE(t.e->Riuscito);
    auto& calc = t.e->Calcolo;
    const auto& sef = *calc.GetPSefInput();
    checkdata::ImpostaNomeFileTmp(t.e->Base);
    TRisorseVerifica r(t.e->Modello, t.e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
    auto& inv = r.Inviluppo();
    auto& rc = r.Calcolo();
    // A solver member of the composite column: the first whose section is it.
    int asta = 0;
    for (int i = 1; i <= sef.NumAste && asta == 0; ++i)
        if (sef.Aste[static_cast<std::size_t>(i)].Sezione >= 1 &&
            sef.Sezioni[static_cast<std::size_t>(sef.Aste[static_cast<std::size_t>(i)].Sezione)].NumeroTipo == t.Tipo)
            asta = i;
    ASSERT_GT(asta, 0);
    const std::vector<double> pos{0.0};
    const int n = inv.getDatiInviluppi(corlin::TV_SLV);
    ASSERT_GT(n, 0);
    int provate = 0;
    for (int comb = 1; comb <= n; ++comb) {
        if (inv.CombSismica(corlin::TV_SLV, comb))
            continue;
        const double ng = SforzoPermanenteCombinazione(inv, rc, corlin::TV_SLV, comb, asta, pos, 1.0);
        auto def = std::make_unique<corlin::TDatiInviluppo>();
        inv.getDatiInviluppoCombSingola(corlin::TV_SLV, comb, *def);
        const double tutto = inv.GetDiagAstaUtente(asta, corlin::TV_SLV, *def, 4, &pos, 1.0).Min.Valori[0][3];
        double altre = 0;
        for (std::size_t riga = 1; riga < def->PosAzioni.size() && riga < 60; ++riga) {
            const int cond = def->PosAzioni[riga];
            if (cond < 1 || cond > sef.NumAzioni())
                continue;
            const uint8_t tipo = sef.Azioni[static_cast<std::size_t>(cond)].Tipo;
            if (tipo == 1 || tipo == 14)
                def->C(4, static_cast<int>(riga), 0) = 0;
            else
                altre += def->C(4, static_cast<int>(riga), 0) *
                         rc.GetDiagAsta(asta, cond, corlin::TV_SLV, 0, &pos, 1.0)[0][3];
        }
        EXPECT_NEAR(ng + altre, tutto, 1e-6 * std::fabs(tutto) + 1e-6) << comb;
        // Without the permanent rows the envelope holds the others alone.
        const double senza = inv.GetDiagAstaUtente(asta, corlin::TV_SLV, *def, 4, &pos, 1.0).Min.Valori[0][3];
        EXPECT_NEAR(senza, altre, 1e-6 * std::fabs(tutto) + 1e-6) << comb;
        EXPECT_LT(ng, 0.0) << comb;  // compression, negative in the solver's sense
        ++provate;
    }
    EXPECT_GT(provate, 0);
    // A combination outside the kind's gives none.
    EXPECT_EQ(SforzoPermanenteCombinazione(inv, rc, corlin::TV_SLV, n + 1, asta, pos, 1.0), 0.0);
    EXPECT_EQ(SforzoPermanenteCombinazione(inv, rc, corlin::TV_SLV, 0, asta, pos, 1.0), 0.0);
}

// A section type 'K' whose name is not a catalogue profile leaves the column
// unchecked with the reason, never passed.
TEST(ColonneCompostaCorsa, ProfiloFuoriCatalogoNonVerificata)
{
    auto& t = EsempioComposta();
    ASSERT_TRUE(t.e->Riuscito);
    auto c = ColonnaComposta(t);
    ASSERT_TRUE(c);
    auto& m = t.e->Modello;
    const vantor2::TSezione prima = m.EditorTipologie.Tipologia(t.Tipo);
    vantor2::TSezione k = prima;
    k.Nome = "Profilo inventato";
    m.ModificaTipologia(t.Tipo, k);
    struct TRipristina {
        nubrel::TInputMovra& m;
        int tipo;
        const vantor2::TSezione& s;
        ~TRipristina() { m.ModificaTipologia(tipo, s); }
    } ripristina{m, t.Tipo, prima};
    checkdata::ImpostaNomeFileTmp(t.e->Base);
    TRisorseVerifica r(m, t.e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
    try {
        VerificaColonnaCompostaModello(*c, r);
        FAIL() << "checked without a profile";
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("non indica un profilo a I o H né un tubo del catalogo"), std::string::npos)
            << e.what();
    }
}

// The run's preparation writes the column input afresh from the section
// type: a stale field of an earlier input is rewritten, and bars left in it
// that the type does not have are not counted.
TEST(ColonneCompostaCorsa, IngressoRiscrittoDallaTipologia)
{
    auto& t = EsempioComposta();
    ASSERT_TRUE(t.e->Riuscito);
    auto c = ColonnaComposta(t);
    ASSERT_TRUE(c);
    using O = checkdata::TGrufoOffset;
    auto g = std::make_unique<quarnet::TGRUFO>();
    g->Set<float>(O::ValoriSezione + 8, 4);    // cover to the bar centres, cm
    g->Set<float>(O::ValoriSezione + 12, 8);   // bars
    g->Set<float>(O::ValoriSezione + 16, 16);  // diameter, mm
    g->Set<int32_t>(O::Luce, 1);               // a stale field, rewritten
    checkdata::ImpostaNomeFileTmp(t.e->Base);
    TRisorseVerifica r(t.e->Modello, t.e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
    PreparaColonnaCompostaModello(*c, r, {}, *g);
    TSezioneComposta s;
    std::vector<TAzioneComposta> az;
    SezioneCompostaDaRecord(*g, s, az);
    EXPECT_TRUE(s.Barre.empty());
    EXPECT_DOUBLE_EQ(s.L0, static_cast<double>(std::lround(c->Luce * 10)));
    EXPECT_GE(az.size(), 4u);
}

// The bars of the column's section type, edited in the model: the run's
// preparation lays them (8φ16, centres 4 cm inside the faces: ±160 mm) in
// place of the column input's, and the check counts them: Npl,Rd 4 807.6
// kN against 4 201.0 without bars (composte_corsa.py, EN 1994-1-1 (6.30)).
// Taken off the type, they are gone from the next preparation.
TEST(ColonneCompostaCorsa, BarreDellaTipologiaLetteDallaVerifica)
{
    auto& t = EsempioComposta();
    ASSERT_TRUE(t.e->Riuscito);
    auto c = ColonnaComposta(t);
    ASSERT_TRUE(c);
    auto& m = t.e->Modello;
    const vantor2::TSezione prima = m.EditorTipologie.Tipologia(t.Tipo);
    ASSERT_EQ(prima.FerriComposta.Numero, 0);
    vantor2::TSezione k = prima;
    k.FerriComposta = {8, 16, 4.0f};
    m.ModificaTipologia(t.Tipo, k);
    struct TRipristina {
        nubrel::TInputMovra& m;
        int tipo;
        const vantor2::TSezione& s;
        ~TRipristina() { m.ModificaTipologia(tipo, s); }
    } ripristina{m, t.Tipo, prima};
    checkdata::ImpostaNomeFileTmp(t.e->Base);
    TRisorseVerifica r(m, t.e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
    using O = checkdata::TGrufoOffset;
    auto g = std::make_unique<quarnet::TGRUFO>();
    g->Set<float>(O::ValoriSezione + 8, 5);
    g->Set<float>(O::ValoriSezione + 12, 4);
    g->Set<float>(O::ValoriSezione + 16, 12);
    PreparaColonnaCompostaModello(*c, r, {}, *g);
    TSezioneComposta s;
    std::vector<TAzioneComposta> az;
    SezioneCompostaDaRecord(*g, s, az);
    ASSERT_EQ(s.Barre.size(), 8u);
    for (const auto& b : s.Barre) {
        EXPECT_DOUBLE_EQ(b.d, 16);
        EXPECT_DOUBLE_EQ(std::max(std::fabs(b.x), std::fabs(b.y)), 160.0);
    }
    EXPECT_NEAR(VerificaColonnaComposta(s, az).NplRd / 1e3, 4807.6, 0.5);
    m.ModificaTipologia(t.Tipo, prima);
    PreparaColonnaCompostaModello(*c, r, {}, *g);
    SezioneCompostaDaRecord(*g, s, az);
    EXPECT_TRUE(s.Barre.empty());
    EXPECT_NEAR(VerificaColonnaComposta(s, az).NplRd / 1e3, 4201.0, 0.5);
}

// Bars of the type whose cover to centres leaves no room for the joint's
// hoop round them inside the column's cover (at least c + φst + φ/2, the
// storey's least hoop Ø8) are told in the run's notices with both figures
// and the hoop's outer face, checked where they are and failed for their
// cover (the input keeps c and φst, so the report's check fails them too);
// a filled tube's bars stand inside the steel and are never told nor
// failed (copriferro_barre_composte.py).
TEST(ColonneCompostaCorsa, BarreNelCopriferroAvvisate)
{
    auto& t = EsempioComposta();
    ASSERT_TRUE(t.e->Riuscito);
    auto c = ColonnaComposta(t);
    ASSERT_TRUE(c);
    auto& pref = checkdata::PreferenzeVerifiche();
    ASSERT_GE(c->Piano, 0);
    uint8_t& fiMin = pref.Piano[c->Piano].b[prefs::piano::Pil_CA_Sta_Fi_Min];
    struct TRipristinaFi {
        uint8_t& fi;
        uint8_t prima;
        ~TRipristinaFi() { fi = prima; }
    } ripristinaFi{fiMin, fiMin};
    auto& m = t.e->Modello;
    const vantor2::TSezione prima = m.EditorTipologie.Tipologia(t.Tipo);
    struct TRipristina {
        nubrel::TInputMovra& m;
        int tipo;
        const vantor2::TSezione& s;
        ~TRipristina() { m.ModificaTipologia(tipo, s); }
    } ripristina{m, t.Tipo, prima};
    struct TCaso {
        const char* nome;
        float d1, d2;
        vantor2::TFerriSezioneComposta barre;
        float cop;
        double minimo;
        const char* avviso;   // the figures the notice gives, "" none
        double faccia;        // the hoop's outer face from the concrete's, cm
        uint8_t staffa = 0;   // the storey's least hoop (0 unset: Ø8)
        int fiStaffa = 8;
    };
    const TCaso casi[] = {
        {"HE 200 B", 40, 40, {8, 16, 4.0f}, 3, 4.6,
         "barre Ø16 con copriferro al centro di 4 cm, minore di 4.6 cm (copriferro della colonna 3 cm + staffa Ø8 + "
         "mezza barra): la staffa che le avvolge ha la faccia esterna a ", 2.4},
        {"HE 200 B", 40, 40, {8, 16, 4.6f}, 3, 4.6, "", 0},
        {"HE 200 B", 40, 40, {8, 16, 5.0f}, 3, 4.6, "", 0},
        {"HE 200 B", 40, 40, {8, 16, 4.0f}, 2.5f, 4.1, "minore di 4.1 cm (copriferro della colonna 2.5 cm", 2.4},
        {"HE 200 B", 45, 0, {8, 20, 4.0f}, 3, 4.8, "barre Ø20 con copriferro al centro di 4 cm, minore di 4.8 cm", 2.2},
        {"CHS 219.1x8", 21.91f, 0, {6, 12, 3.0f}, 3, 4.4, "", 0},
        {"HE 200 B", 40, 40, {8, 16, 4.6f}, 3, 4.8, "minore di 4.8 cm (copriferro della colonna 3 cm + staffa Ø10", 2.8,
         10, 10},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(k.nome) + " " + std::to_string(k.d1) + " c " + std::to_string(k.barre.Copriferro));
        EXPECT_NEAR(CopriferroMinimoBarreComposta(k.cop, k.fiStaffa, k.barre.Diametro), k.minimo, 1e-9);
        fiMin = k.staffa;
        vantor2::TSezione s = prima;
        s.Nome = k.nome, s.D[1] = k.d1, s.D[2] = k.d2;
        s.FerriComposta = k.barre;
        m.ModificaTipologia(t.Tipo, s);
        c->Cop = k.cop;
        checkdata::ImpostaNomeFileTmp(t.e->Base);
        TRisorseVerifica r(m, t.e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
        auto g = std::make_unique<quarnet::TGRUFO>();
        PreparaColonnaCompostaModello(*c, r, {}, *g);
        // The input keeps the column's cover and the hoop, and the check
        // fails the bars the notice tells (CC_Copriferro), after passing
        // the resistances; a filled tube's are not held to them.
        const bool tubo = std::string(k.nome).rfind("CHS", 0) == 0;
        EXPECT_FLOAT_EQ(g->Get<float>(checkdata::TGrufoOffset::CopriferroColonna), k.cop);
        EXPECT_EQ(g->Get<uint8_t>(checkdata::TGrufoOffset::StaffaCopriferro), k.fiStaffa);
        const auto cb = CopriferroBarreColonnaMista(*g);
        EXPECT_EQ(cb.Controllato, !tubo);
        if (!tubo) {
            EXPECT_NEAR(cb.Minimo, k.minimo, 1e-6);
            EXPECT_NEAR(cb.Barre, k.barre.Copriferro, 1e-6);
            EXPECT_EQ(cb.Rispettato, *k.avviso == 0);
        }
        {
            auto v = std::make_unique<quarnet::TGRUFO>(*g);
            const auto o = VerificaColonnaMista(*v);
            if (*k.avviso) {
                EXPECT_EQ(o.CdErr, int32_t{CC_Copriferro});
                EXPECT_FALSE(o.EsitoGenerale);
            } else
                EXPECT_NE(o.CdErr, int32_t{CC_Copriferro});
            // An older input keeps neither figure: the bars are not held.
            v = std::make_unique<quarnet::TGRUFO>(*g);
            v->Set<float>(checkdata::TGrufoOffset::CopriferroColonna, 0);
            v->Set<uint8_t>(checkdata::TGrufoOffset::StaffaCopriferro, 0);
            EXPECT_FALSE(CopriferroBarreColonnaMista(*v).Controllato);
            const auto vecchio = VerificaColonnaMista(*v);
            EXPECT_NE(vecchio.CdErr, int32_t{CC_Copriferro});
            if (*k.avviso) {
                EXPECT_EQ(vecchio.CdErr, int32_t{CC_Verificata});
                EXPECT_TRUE(vecchio.EsitoGenerale);
            }
        }
        if (*k.avviso == 0) {
            EXPECT_TRUE(r.Avvisi.empty()) << r.Avvisi.front();
            continue;
        }
        EXPECT_NE(r.Avvisi.front().find(TestoCopriferroBarreComposta(cb)), std::string::npos);
        ASSERT_EQ(r.Avvisi.size(), 1u);
        EXPECT_EQ(r.Avvisi[0].rfind("Colonna composta del filo " + std::to_string(c->Filo) + ": ", 0), 0u)
            << r.Avvisi[0];
        EXPECT_NE(r.Avvisi[0].find(k.avviso), std::string::npos) << r.Avvisi[0];
        std::ostringstream faccia;
        faccia << "faccia esterna a " << k.faccia
               << " cm dalla superficie del calcestruzzo, dentro il copriferro (NTC 2018 §4.1.6.1.3)";
        EXPECT_NE(r.Avvisi[0].find(faccia.str()), std::string::npos) << r.Avvisi[0];
        // Checked as given: the bars laid at their own cover, not moved.
        TSezioneComposta sc;
        std::vector<TAzioneComposta> az;
        SezioneCompostaDaRecord(*g, sc, az);
        ASSERT_EQ(sc.Barre.size(), static_cast<std::size_t>(k.barre.Numero));
        if (k.d2 > 0) {
            for (const auto& b : sc.Barre)
                EXPECT_NEAR(std::max(std::fabs(b.x), std::fabs(b.y)), 200 - 10 * k.barre.Copriferro, 1e-3);
        }
    }
}

// The building's exposure class reaches the composite column's check input
// where its durability data are on (NTC 2018, C25/30, XD2: cmin,dur 50 mm
// from the Circolare's table C4.1.IV, concrete under Cmin), and the hoop
// round 8 Ø16 at 4.6 cm then stands in the class's cover: 5 + 0.8 + 0.8 =
// 6.6 cm to the centres, the check fails the bars' cover. With the data
// off no class is written and the column's own cover (4.6 cm) holds. Bars
// the type leaves out of the resistance reach the input as such
// (composte_esposizione_trattenute.py).
TEST(ColonneCompostaCorsa, ClasseDiEsposizioneEBarreNonConsiderateDalModello)
{
    auto& t = EsempioComposta();
    ASSERT_TRUE(t.e->Riuscito);
    auto c = ColonnaComposta(t);
    ASSERT_TRUE(c);
    auto& m = t.e->Modello;
    const vantor2::TSezione prima = m.EditorTipologie.Tipologia(t.Tipo);
    const auto datiPrima = m.DatiGenModello.StrutturaDatiGenerali;
    struct TRipristina {
        nubrel::TInputMovra& m;
        int tipo;
        const vantor2::TSezione& s;
        const nubrel::TStrutturaDatiGenerali& d;
        ~TRipristina()
        {
            m.ModificaTipologia(tipo, s);
            m.ModificaDatiGenerali([this](nubrel::TStrutturaDatiGenerali& x) { x = d; });
        }
    } ripristina{m, t.Tipo, prima, datiPrima};
    ASSERT_EQ(datiPrima.Codici.Normativa, vantor::TNormativa::DM2018);
    using O = checkdata::TGrufoOffset;
    const struct {
        uint8_t durabilita;
        bool nonConsiderate;
        uint8_t classe, cdur;
        double minimo;
        int32_t codice;
    } casi[] = {
        {1, false, 7, 50, 6.6, CC_Copriferro},
        {0, false, 0, 0, 4.6, CC_Verificata},
        {0, true, 0, 0, 4.6, CC_Verificata},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(k.durabilita) + " " + std::to_string(k.nonConsiderate));
        m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Materiali.Durabilita = k.durabilita;
            d.Materiali.ClasseEsposizione = 6;
        });
        vantor2::TSezione s = prima;
        s.FerriComposta = {8, 16, 4.6f, k.nonConsiderate};
        m.ModificaTipologia(t.Tipo, s);
        c->Cop = 3;
        checkdata::ImpostaNomeFileTmp(t.e->Base);
        TRisorseVerifica r(m, t.e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
        auto g = std::make_unique<quarnet::TGRUFO>();
        PreparaColonnaCompostaModello(*c, r, {}, *g);
        EXPECT_EQ(g->Get<uint8_t>(O::ClasseEsposizione), k.classe);
        EXPECT_EQ(g->Get<uint8_t>(O::CopriferroDurabilita), k.cdur);
        EXPECT_EQ(g->Get<uint8_t>(O::BarreNonConsiderate), k.nonConsiderate ? 1 : 0);
        const auto cb = CopriferroBarreColonnaMista(*g);
        ASSERT_TRUE(cb.Controllato);
        EXPECT_NEAR(cb.Minimo, k.minimo, 1e-6);
        TSezioneComposta sc;
        std::vector<TAzioneComposta> az;
        SezioneCompostaDaRecord(*g, sc, az);
        EXPECT_EQ(sc.BarreNonConsiderate, k.nonConsiderate);
        const auto o = VerificaColonnaMista(*g);
        EXPECT_EQ(o.CdErr, k.codice);
        if (k.codice == CC_Copriferro)
            EXPECT_NE(TestoCopriferroBarreComposta(cb).find("copriferro minimo 5 cm della classe di esposizione XD2"),
                      std::string::npos)
                << TestoCopriferroBarreComposta(cb);
    }
}
