// The chapters of the columns jacketed in reinforced concrete in an
// assessed building: the framed example with a 10 cm jacket on its column
// lowest columns' section type (corner bars φ20, one φ16 in the middle of each face,
// stirrups φ8 / 15, concrete C35), checked by the run. The generation keeps the jacket's
// type number in the column records (it was always -1: no column reached
// these chapters); each chapter prints the record's figures, the added bars
// are the jacket's (riferimenti/relazione_ringrossi.py), and the plain
// chapters leave these columns out; the report converts with LibreOffice.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "RelazioneParagrafi.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/vantor2/Consolidamento.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace test_relazione_ringrossi {

using PF = checkdata::TColonnaPreFleSLU;
using TG = checkdata::TColonnaTaglioSLU;

struct TEsempioRingrossi {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    int numeroCamicia = 0;
    std::vector<int64_t> camicie, altre; // records with and without the jacket
};

TEsempioRingrossi& EsempioRingrossi()
{
    static std::unique_ptr<TEsempioRingrossi> r;
    if (r)
        return *r;
    r = std::make_unique<TEsempioRingrossi>();
    r->e = std::make_unique<esempio_test::TEsempioCalcolato>();
    int tipo = 0;
    esempio_test::CalcolaModello(*r->e, "relazione_ringrossi", [&tipo](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        // The lowest storey's columns on a copy of their section type, the
        // one to be jacketed.
        int pianoMin = 1 << 20;
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            m.GestioneAste.getAstaGlob(g, piano, num, a);
            if (a.TipoAsta == nubrel::TTipoAsta::Pilastro)
                pianoMin = std::min(pianoMin, piano);
        }
        m.AggiungiTipologia(m.EditorTipologie.Tipologia(1));
        tipo = m.EditorTipologie.numTipologie();
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            m.GestioneAste.getAstaGlob(g, piano, num, a);
            if (a.TipoAsta == nubrel::TTipoAsta::Pilastro && piano == pianoMin && a.Sezione == 1)
                m.GestioneAste.setTipSezione(piano, num, tipo);
        }
    });
    if (!r->e->Riuscito)
        return *r;
    // The jacket on the existing building's section type, after the
    // calculation (the preparation takes it for an assessment only): the
    // calculation stays the model's.
    auto& mj = r->e->Modello;
    vantor2::Consolidamento_Record j;
    j.Nome = "Camicia 10 cm";
    j.Tipo = vantor2::ctAllargamentoPilastro;
    j.R[1] = j.R[2] = 10;
    j.B[1] = 20;
    j.B[2] = 16;
    j.B[3] = j.B[4] = 1;
    j.B[6] = 15;
    j.B[7] = 8;
    // The jacket's own concrete: a C35 (material 2).
    auto& c35 = mj.EditorMateriali.Cls(2);
    c35.fck = 350;
    c35.GammaMc = 1.5f;
    c35.AlfaCC = 0.85f;
    j.B[8] = 2;
    const int numero = mj.EditorConsolidamenti.Aggiungi(j) + 1;
    vantor2::TSezione s = mj.EditorTipologie.Tipologia(tipo);
    if (s.Forma != 'R')
        return *r;
    s.NumConsolidamenti = 1;
    s.Consolidamenti[1] = static_cast<uint8_t>(numero);
    mj.ModificaTipologia(tipo, s);
    mj.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
    r->numeroCamicia = numero;
    auto& m = r->e->Modello;
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(m, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, r->e->Base, r->e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    checkdata::TColonna::FileApri(false);
    auto c = std::make_unique<checkdata::TColonna>();
    const int64_t n = checkdata::TColonna::FileSize();
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        c->FileRead(i);
        if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp || !c->Mat_CA.PreFle(0).Bool(PF::Eseguita))
            continue;
        (c->Mat_CA.V().Get<int32_t>(checkdata::TColonna_Mat_CA::Id_Cons) > 0 ? r->camicie : r->altre).push_back(i);
    }
    checkdata::TColonna::FileChiudi();
    return *r;
}

std::string CapitoloRingrossi(const std::string& testo, const std::string& titolo, const std::string& prossimo)
{
    const auto a = testo.find(titolo);
    if (a == std::string::npos)
        return {};
    const auto b = prossimo.empty() ? std::string::npos : testo.find(prossimo, a + titolo.size());
    return testo.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// The rows of record i in a table of `n` cells (its first row carries the
// number, the next ones an empty first cell).
std::vector<std::vector<std::string>> RigheRingrossi(const std::string& cap, int64_t i, std::size_t n)
{
    std::vector<std::vector<std::string>> out;
    bool dentro = false;
    std::istringstream s(cap);
    std::string riga;
    while (std::getline(s, riga)) {
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        if (celle.size() != n)
            continue;
        if (celle[0] == std::to_string(i + 1))
            dentro = true;
        else if (!celle[0].empty())
            dentro = false;
        if (dentro)
            out.push_back(celle);
    }
    return out;
}

std::string FmtRingrossi(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    const std::string s = b;
    return s == "-0" ? "0" : s;
}

float LeggiRingrossi(const uint8_t* d, std::size_t off)
{
    float v;
    std::memcpy(&v, d + off, 4);
    return v;
}

TEST(RelazioneRingrossi, CelleDeiCapitoliDaiRecord)
{
    auto& r = EsempioRingrossi();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_FALSE(r.camicie.empty());
    ASSERT_FALSE(r.altre.empty());
    const fs::path rtf = esempio_test::RelazioneDeiParagrafi(*r.e, {78, 106, 107, 108, 109, 110, 1290, 1291}, "ringrossi.rtf");
    const std::string t = TestoDocumentoRtf(rtf);
    const std::string fless =
        CapitoloRingrossi(t, " Verifica Flessione Composta Deviata Pilastri con Ringrossi in CA", " Verifiche Taglio");
    const std::string taglio = CapitoloRingrossi(t, " Verifica Taglio Pilastri con Ringrossi in CA", "");
    ASSERT_FALSE(fless.empty()) << t;
    ASSERT_FALSE(taglio.empty()) << t;
    const std::string piana = CapitoloRingrossi(t, " Verifica Flessione Composta Deviata - SLV",
                                                " Verifica Flessione Composta Deviata Pilastri con Ringrossi");
    EXPECT_NE(taglio.find("non è computato"), std::string::npos);

    checkdata::TColonna::FileApri(false);
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t i : r.camicie) {
        SCOPED_TRACE(i);
        c->Clear();
        c->FileRead(i);
        EXPECT_EQ(c->Mat_CA.V().Get<int32_t>(checkdata::TColonna_Mat_CA::Id_Cons), r.numeroCamicia);
        const auto pf = c->Mat_CA.PreFle(0);
        const auto righe = RigheRingrossi(fless, i, 21);
        ASSERT_GE(righe.size(), 2u) << fless;
        const char* pos[3] = {"Testa", "Mezzeria", "Piede"};
        const std::size_t entrata[3] = {2, 1, 0};
        for (std::size_t k = 0; k < righe.size(); ++k) {
            const auto& w = righe[k];
            const std::size_t e = entrata[k == 0 ? 0 : righe.size() == 2 ? 2 : k];
            const uint8_t* d = pf.data() + PF::ValResSezTrave + 140 * e;
            EXPECT_EQ(w[5], pos[k == 0 ? 0 : righe.size() == 2 ? 2 : k]);
            EXPECT_EQ(w[6], "Camicia 10 cm");
            EXPECT_EQ(w[7], FmtRingrossi("%f", LeggiRingrossi(d, 36)));
            EXPECT_EQ(w[8], FmtRingrossi("%f", LeggiRingrossi(d, 68)));
            // The jacket's bars: 4 φ20 + 4 φ16 (riferimenti/relazione_ringrossi.py).
            EXPECT_NEAR(LeggiRingrossi(d, 68), 20.6088, 0.001);
            EXPECT_EQ(w[9], FmtRingrossi("%f", LeggiRingrossi(d, 76)));
            // C25 and the C35 jacket weighted by area over 70 x 70 (the script).
            EXPECT_NEAR(LeggiRingrossi(d, 76), 16.9422, 0.001);
            EXPECT_EQ(w[12], FmtRingrossi("%1.0f", LeggiRingrossi(d, 0)));
            EXPECT_EQ(w[13], FmtRingrossi("%1.0f", LeggiRingrossi(d, 4) / 100.0));
            EXPECT_EQ(w[15], FmtRingrossi("%1.0f", LeggiRingrossi(d, 12)));
            EXPECT_EQ(w[16], FmtRingrossi("%1.0f", LeggiRingrossi(d, 16) / 100.0));
            EXPECT_EQ(w[17], FmtRingrossi("%1.0f", LeggiRingrossi(d, 20) / 100.0));
            const float s = LeggiRingrossi(d, 24);
            EXPECT_EQ(w[19], s > 10000 ? "-" : FmtRingrossi("%f", s));
            EXPECT_EQ(w[20], s >= 1 ? "V" : "NV");
        }
        // The shear: one row per stirrup block, the jacket named on the first.
        const auto tg = c->Mat_CA.Taglio(0);
        if (c->Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria) && tg.Bool(TG::Eseguita)) {
            const auto st = checkdata::TStaffature::Leggi(tg.data() + TG::Staffe);
            const auto rt = RigheRingrossi(taglio, i, 21);
            ASSERT_EQ(rt.size(), static_cast<std::size_t>(st.NumBlocchi)) << taglio;
            EXPECT_EQ(rt[0][5], "Camicia 10 cm");
            for (std::size_t k = 0; k < rt.size(); ++k) {
                const uint8_t* b = st.Sect[k].data();
                EXPECT_EQ(rt[k][6], std::to_string(k + 1));
                EXPECT_EQ(rt[k][10], FmtRingrossi("%1.0f", LeggiRingrossi(b, 12) / 10.0));
                if (st.CalcoloX) {
                    EXPECT_EQ(rt[k][12], FmtRingrossi("%1.0f", LeggiRingrossi(b, 28) / 10.0));
                }
                EXPECT_EQ(rt[k][20], tg.B(TG::EsitoVerificaTaglio) == 0 ? "V" : "NV");
                if (k > 0) {
                    EXPECT_TRUE(rt[k][5].empty());
                }
            }
        }
        // Not in the plain bending table.
        EXPECT_TRUE(RigheRingrossi(piana, i, 15).empty());
    }
    for (int64_t i : r.altre) {
        EXPECT_TRUE(RigheRingrossi(fless, i, 21).empty());
        EXPECT_TRUE(RigheRingrossi(taglio, i, 21).empty());
    }
    checkdata::TColonna::FileChiudi();

    bool convertita = false;
    if (!esempio_test::ConvertiRelazionePdf(rtf, convertita)) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    EXPECT_TRUE(convertita);
}

} // namespace test_relazione_ringrossi
