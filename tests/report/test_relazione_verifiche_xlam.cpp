// The cross-laminated wall chapter after a real check run: the walls
// example with the stair core of its upper storey made of 5-layer panels is
// calculated, its walls checked, and the report's chapter read back: every
// timber wall's block prints the ratio and outcome its record keeps, and the
// panel module's summary of each check.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace fs = std::filesystem;

namespace {

// Calculates the walls example and checks its walls on the first call, then returns the same
// object. The pointer is set before the calculation, so a failure is remembered as well and the
// test has to assert Riuscito first.
esempio_test::TEsempioCalcolato& EsempioXlamRel()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return *e;
    e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "report_pareti_xlam", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioPareti(m);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& d) {
            // Timber material 1 is replaced here, and the walls below refer to it through
            // NumMateriale = 1. The name given is the one the test looks for in the printed block.
            d.Generico(vantor2::TTipoMateriale::Legno, 1) = {"C24", 240, 0, 110000, 6900, 0, 350, true};
        });
        vantor2::TTipoMuraturaArmata t;
        t.Nome = "XLAM 160";
        t.Tipo = 5;
        // The five layers add up to 30 + 30 + 40 + 30 + 30 = 160, as the name says, and agree with
        // the wall thickness of 16 set below, which is in a unit ten times larger. The second
        // value alternates between 90 and 0 from layer to layer.
        t.Strati = {{30, 90, 1}, {30, 0, 1}, {40, 90, 1}, {30, 0, 1}, {30, 90, 1}};
        const int tipo = m.TipiMuraturaArmata.Aggiungi(t);
        for (int n = 1; n <= m.Muri.numElementi(2); ++n) {
            auto& w = m.Muri.MutElem(2, n);
            // On this storey the thickness of 20 tells the stair core from the other walls, which
            // keep their material. The test later counts four timber records, so a change of
            // thickness in the base example would show there.
            if (w.Spessore != 20)
                continue;
            w.TipoMateriale = checkdata::MatLegno;
            w.NumMateriale = 1;
            w.Spessore = 16;
            // The number returned when the panel type was added ties the wall to its layers.
            w.TipoMuraturaArmata = tipo;
        }
    });
    if (!e->Riuscito)
        return *e;
    auto& m = e->Modello;
    // The base name has to be in place before the elements are generated, since the generation and
    // the checks share the record files named after it.
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPareti, false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *e;
}

// Returns the first table after the label, its heading row included. Unlike a search through a
// whole chapter, it stops at the first line without a bar once rows have been found, so later
// tables do not mix in. A missing label gives an empty list.
std::vector<std::vector<std::string>> TabellaXlam(const std::string& testo, const std::string& etichetta)
{
    std::vector<std::vector<std::string>> righe;
    const auto a = testo.find(etichetta);
    if (a == std::string::npos)
        return righe;
    std::istringstream s(testo.substr(a));
    std::string riga;
    // The rest of the label's own line is thrown away, so bars in it would not count as a row.
    std::getline(s, riga);
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            if (!righe.empty())
                break;
            continue;
        }
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        righe.push_back(celle);
    }
    return righe;
}

// Sets up the report's global context from scratch, selects just the given paragraphs, writes the
// document and returns its text. The file name is fixed, so a second call replaces the document of
// the first.
std::string Testo(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "xlam");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    // The selection of the restored tree is cleared before the requested ids are turned on, so no
    // other paragraph gets into the document.
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi)
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    const fs::path rtf = fs::path(e.Base).parent_path() / "pareti_xlam.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    // The globals refer to the example passed in and are released once the report is written.
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    EXPECT_TRUE(esito.scritto);
    return TestoDocumentoRtf(rtf);
}

// The name is stored with its length in the first byte and the characters from the second on, so
// it is built from pointer and length and needs no terminating zero.
std::string Nome(const checkdata::TRiepilogoVerifica& r)
{
    return std::string(reinterpret_cast<const char*>(r.nome + 1), r.nome[0]);
}

} // namespace

TEST(RelazioneVerificheXlam, IlCapitoloStampaIRecordDellaCorsa)
{
    auto& e = EsempioXlamRel();
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    // Each timber wall is kept with its file index, because the report prints that index plus one.
    // The records stay in memory after the file is closed.
    std::vector<std::pair<int64_t, std::unique_ptr<checkdata::TParete>>> legno;
    for (int64_t k = 0; k < checkdata::TParete::FileSize(); ++k) {
        auto p = std::make_unique<checkdata::TParete>();
        p->FileRead(k);
        if (p->Mater == checkdata::MatLegno)
            legno.emplace_back(k, std::move(p));
    }
    // The file is closed before the report is created, which reads the walls for itself.
    checkdata::TParete::FileChiudi();
    ASSERT_EQ(legno.size(), 4u);

    const std::string t = Testo(e, {143, 144, 800});
    const auto a = t.find(" Verifica Pareti Xlam.");
    ASSERT_NE(a, std::string::npos) << t;
    const std::string c = t.substr(a);
    for (const auto& [k, p] : legno) {
        const std::string nome = "Parete " + std::to_string(k + 1) + " - Fili " + std::to_string(p->Ni) + ", " +
                                 std::to_string(p->Nf);
        const auto b = c.find(nome);
        ASSERT_NE(b, std::string::npos) << nome << "\n" << c;
        // The block runs up to the next wall's heading. For the last wall there is none: the
        // search gives npos, the length becomes larger than what is left, and substr stops at the
        // end of the text.
        const std::string blocco = c.substr(b, c.find("Parete ", b + nome.size()) - b);
        EXPECT_NE(blocco.find(p->EsitoVerifica == checkdata::EV_OK ? "VERIFICHE EFFETTUATE CON ESITO POSITIVO"
                                                                    : "VERIFICHE EFFETTUATE CON ESITO NEGATIVO"),
                  std::string::npos)
            << blocco;
        EXPECT_NE(blocco.find("Legno C24 - coefficiente di sicurezza del materiale"), std::string::npos) << blocco;
        const auto r = TabellaXlam(blocco, nome);
        // One heading row and twelve checks. The exact size also covers the r[i + 1] accesses
        // below.
        ASSERT_EQ(r.size(), 13u) << blocco;
        const auto& x = p->Xlam;
        // The order must be that of the printed rows: entry i is compared with row i + 1, so the
        // first summary belongs to the row right after the heading.
        const checkdata::TRiepilogoVerifica* riep[12] = {&x.RVx,     &x.RVy,     &x.RV_T[0], &x.RV_T[1],
                                                         &x.RV_T[2], &x.RV_R[0], &x.RV_R[1], &x.RV_D[0],
                                                         &x.RV_D[1], &x.RV_D[2], &x.RV_StabX, &x.RV_StabY};
        for (int i = 0; i < 12; ++i) {
            const auto& q = *riep[i];
            const auto& riga = r[static_cast<std::size_t>(i + 1)];
            EXPECT_EQ(riga[0], Nome(q));
            // A check that was not carried out has a row with its name and this wording in place
            // of the ratio. Its other cells are not compared, and no summary is expected after the
            // table.
            if (!q.effettuata) {
                EXPECT_EQ(riga[3], "non eseguita");
                continue;
            }
            char u[32];
            std::snprintf(u, sizeof u, "%.2f", static_cast<double>(q.coefficiente_globale));
            EXPECT_EQ(riga[1], std::to_string(q.id_nodo)) << riga[0];
            EXPECT_EQ(riga[2], std::to_string(q.id_comb)) << riga[0];
            EXPECT_EQ(riga[3], u) << riga[0];
            // The expected letter comes from the panel module's own test on the stored ratio, so
            // no limit is repeated here.
            EXPECT_EQ(riga[4], checkdata::TXlam::TestVerifica(true, q.coefficiente_globale) ? "V" : "NV");
            // The module's summary of the same check, after the table.
            EXPECT_NE(blocco.find(Nome(q) + "\nVerifica "), std::string::npos) << Nome(q);
        }
        // The instantaneous deformation check is expected to be reported as not done in the block
        // of every timber wall.
        EXPECT_NE(blocco.find("Verifica Deformabilità Istantanea non effettuata"), std::string::npos) << blocco;
        EXPECT_NE(blocco.find("Tipo di Verifica"), std::string::npos) << blocco;
    }
}
