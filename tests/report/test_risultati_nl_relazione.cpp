// The buckling results paragraph of the report. The printed numbers are
// compared with the buckling result file read by this test's own byte
// parser (sharing nothing with the solver's reader or the report); a higher
// mode is checked against the invariant of Euler's load, Ncr * L0^2 =
// pi^2 EI, which does not depend on the mode.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "calcrun/URisultatiCalcolo.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/URelazione_Calcolo.h"
#include "report/URelazione_RisultatiNL.h"

namespace fs = std::filesystem;

namespace {

struct TAstaLettaNL {
    bool valida = false;
    double v[5]{}; // Ncr, L0y, L0z, betay, betaz
};
struct TBucklingLettoNL {
    std::vector<double> moltiplicatori;
    std::vector<TAstaLettaNL> aste;
};

// Mark (8 bytes), mode count, member entries (int32), the multipliers, then
// per member entry a valid byte and five doubles.
TBucklingLettoNL LeggiBucklingNL(const fs::path& file)
{
    std::ifstream f(file, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() < 16 || b.compare(0, 7, "SEFBUCK") != 0)
        throw std::runtime_error("non è un file di buckling");
    std::size_t p = 8;
    auto i32 = [&] {
        int32_t x;
        std::memcpy(&x, b.data() + p, 4);
        p += 4;
        return x;
    };
    auto f64 = [&] {
        double x;
        std::memcpy(&x, b.data() + p, 8);
        p += 8;
        return x;
    };
    TBucklingLettoNL r;
    const int nm = i32(), na = i32();
    if (b.size() < 16 + 8 * static_cast<std::size_t>(nm) + 41 * static_cast<std::size_t>(na))
        throw std::runtime_error("file di buckling troncato");
    for (int k = 0; k < nm; ++k)
        r.moltiplicatori.push_back(f64());
    for (int k = 0; k < na; ++k) {
        TAstaLettaNL a;
        a.valida = b[p++] != 0;
        for (double& x : a.v)
            x = f64();
        r.aste.push_back(a);
    }
    return r;
}

std::string TestoFileNL(const fs::path& f)
{
    std::ifstream s(f, std::ios::binary);
    std::ostringstream o;
    o << s.rdbuf();
    return o.str();
}

// The rows of the first table after the paragraph that holds `titolo`.
std::vector<std::vector<std::string>> TabellaDopoNL(const vantor::RtfLetto& l, const std::string& titolo)
{
    bool trovato = false;
    for (const auto& b : l.blocchi) {
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b)) {
            trovato = trovato || p->testo.find(titolo) != std::string::npos;
        } else if (trovato) {
            return std::get<vantor::RtfLettoTabella>(b).righe;
        }
    }
    return {};
}

std::string Due(double x)
{
    char s[64];
    std::snprintf(s, sizeof s, "%.2f", x);
    return s;
}

const std::vector<std::string> IntestazioneNL = {"Asta", "Ncr", "L0y", "L0z", "βY", "βZ"};

} // namespace

// The framed example calculated with two buckling modes: the report's
// buckling table lists every member with results, numbered as in the
// solver, with the numbers of the result file; the paragraph follows the
// results of the combinations and precedes the soil pressures. The second
// mode scales the critical loads by lambda2 / lambda1 and keeps Ncr * L0^2.
TEST(RisultatiBucklingRelazione, EsempioCalcolatoDueModi)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "report_buckling_nl", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.qX = d.Sito.qY = 2.5f;
            d.Opzioni.EseguiBuckling = 1;
            d.Opzioni.NumCombBuckling = 1;
            d.Opzioni.ModiBuckling = 2;
        });
    });
    ASSERT_TRUE(e.Riuscito);
    // The results branch offers the buckling paragraph once the checks ran.
    e.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoVerifiche = 2; });
    const fs::path fileB = e.Base + calcrun::SuffissoCalcolo + calcrun::SuffissoBuckling;
    const auto rif = LeggiBucklingNL(fileB);
    ASSERT_EQ(rif.moltiplicatori.size(), 2u);
    ASSERT_GT(rif.moltiplicatori[1], rif.moltiplicatori[0]);

    checkdata::PreferenzeVerifiche() = {};
    auto relazione = [&](int modo, const std::string& nome) {
        checkdata::PreferenzeVerifiche().Varie.NumModoBuckling = modo;
        report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
        report::ImpostazioniRelazione = {};
        report::ImpostazioniDefault(report::ImpostazioniRelazione);
        report::RipristinaAlberoParagrafi();
        report::StopRelazione = false;
        const fs::path rtf = fs::path(e.Base).parent_path() / nome;
        const auto esito = report::CreaRelazioneSuFile(rtf);
        report::ChiudiCalcoliRelazione();
        report::InputMovraRel = nullptr;
        report::SefInputRel.reset();
        EXPECT_TRUE(esito.scritto);
        for (const auto& s : esito.saltati)
            EXPECT_NE(s.id, 535) << s.motivo;
        return vantor::LeggiRtf(TestoFileNL(rtf));
    };

    const auto l1 = relazione(1, "buckling1.rtf");
    const auto t1 = l1.blocchi.size();
    ASSERT_GT(t1, 0u);
    const auto righe1 = TabellaDopoNL(l1, " Risultati Buckling.");
    ASSERT_FALSE(righe1.empty());
    EXPECT_EQ(righe1[0], IntestazioneNL);
    std::size_t q = 1, valide = 0;
    for (std::size_t i = 1; i < rif.aste.size(); ++i) {
        const auto& a = rif.aste[i];
        if (!a.valida)
            continue;
        ++valide;
        ASSERT_LT(q, righe1.size());
        const auto& riga = righe1[q++];
        ASSERT_EQ(riga.size(), 6u);
        EXPECT_EQ(riga[0], std::to_string(i));
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(riga[1 + k], Due(a.v[k])) << "asta " << i << " colonna " << k;
        // Euler: the free length gives back the critical load from the
        // member's stiffness, and the coefficient is the length ratio.
        EXPECT_GT(a.v[0], 0);
        EXPECT_NEAR(a.v[3] / a.v[4], a.v[1] / a.v[2], 1e-9 * a.v[1] / a.v[2]);
    }
    EXPECT_GT(valide, 0u);
    EXPECT_EQ(q, righe1.size());
    // The solver's member numbers: the compressed columns only, with gaps.
    EXPECT_LT(valide, rif.aste.size() - 1);

    // Paragraph order: after the combination reactions, before the soil.
    std::string testo;
    for (const auto& b : l1.blocchi)
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
            testo += p->testo + "\n";
    const auto pb = testo.find(" Risultati Buckling.");
    ASSERT_NE(pb, std::string::npos);
    EXPECT_GT(pb, testo.find(" Risultati di Calcolo."));
    const auto pt = testo.find("Tensioni sul Terreno");
    if (pt != std::string::npos)
        EXPECT_LT(pb, pt);
    EXPECT_NE(testo.find("sforzo normale critico;"), std::string::npos);

    // Mode 2.
    const auto l2 = relazione(2, "buckling2.rtf");
    const auto righe2 = TabellaDopoNL(l2, " Risultati Buckling.");
    ASSERT_EQ(righe2.size(), righe1.size());
    const double r21 = rif.moltiplicatori[1] / rif.moltiplicatori[0];
    for (std::size_t k = 1; k < righe2.size(); ++k) {
        const auto i = static_cast<std::size_t>(std::stoi(righe2[k][0]));
        const auto& a = rif.aste.at(i);
        const double ncr2 = std::stod(righe2[k][1]);
        EXPECT_EQ(righe2[k][1], Due(a.v[0] * r21));
        // Ncr * L0^2 = pi^2 EI in every mode (to the printed digits).
        for (std::size_t c : {2u, 3u}) {
            const double l0 = std::stod(righe2[k][c]);
            const double rel = 0.01 / l0 * 2 + 0.005 / ncr2 + 1e-12;
            EXPECT_NEAR(ncr2 * l0 * l0 / (a.v[0] * a.v[c - 1] * a.v[c - 1]), 1.0, rel) << "asta " << i;
        }
    }

    // A mode the calculation has not: mode 1, said so.
    const auto l3 = relazione(5, "buckling5.rtf");
    EXPECT_EQ(TabellaDopoNL(l3, " Risultati Buckling."), righe1);
    bool nota = false;
    for (const auto& b : l3.blocchi)
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
            nota = nota || p->testo.find("Il modo di buckling n. 5 scelto nelle preferenze non è tra i 2 modi calcolati") !=
                               std::string::npos;
    EXPECT_TRUE(nota);
    checkdata::PreferenzeVerifiche() = {};
}

class RisultatiBucklingFile : public EsempioRelazione {};

// A stored result with gaps and no result at all: the rows follow the
// member numbers; without results only the header row. Without a readable
// file the heading is followed by one Italian line and the paragraph is
// listed among the skipped ones.
TEST_F(RisultatiBucklingFile, TabellaEFileMancante)
{
    corlin::TSefRisultatiBuckling r;
    r.Moltiplicatori = {2.0, 8.0};
    r.Aste.resize(4);
    r.Aste[1] = {true, 1000.0, 400.0, 300.0, 1.0, 0.75};
    r.Aste[3] = {true, 250.5, 123.456, 50.0, 0.5, 0.126};
    // Mode 2: four times the load, half the lengths.
    const auto m2 = report::DatiBucklingAsteModo(r, 2);
    ASSERT_EQ(m2.size(), 4u);
    EXPECT_FALSE(m2[2].Valida);
    EXPECT_DOUBLE_EQ(m2[1].Ncr, 4000.0);
    EXPECT_DOUBLE_EQ(m2[1].L0y, 200.0);
    EXPECT_DOUBLE_EQ(m2[3].betaz, 0.063);
    EXPECT_TRUE(report::DatiBucklingAsteModo(r, 3).empty());
    EXPECT_TRUE(report::DatiBucklingAsteModo(r, 0).empty());

    // Written as the solver's first file version: mark, counts, multipliers,
    // members.
    const fs::path fb = report::NomeFileBucklingRel();
    auto scrivi = [&](const corlin::TSefRisultatiBuckling& x) {
        std::string b("SEFBUCK1", 8);
        const int32_t nm = static_cast<int32_t>(x.Moltiplicatori.size()), na = static_cast<int32_t>(x.Aste.size());
        b.append(reinterpret_cast<const char*>(&nm), 4);
        b.append(reinterpret_cast<const char*>(&na), 4);
        for (double m : x.Moltiplicatori)
            b.append(reinterpret_cast<const char*>(&m), 8);
        for (const auto& a : x.Aste) {
            b.push_back(a.Valida ? 1 : 0);
            for (double v : {a.Ncr, a.L0y, a.L0z, a.betay, a.betaz})
                b.append(reinterpret_cast<const char*>(&v), 8);
        }
        std::ofstream(fb, std::ios::binary) << b;
    };
    auto scriviParagrafo = [&](const std::string& nome) {
        const fs::path file = cartella / nome;
        report::ParagrafiSaltati.clear();
        EXPECT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
        report::StampaRisultatiBuckling();
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        return vantor::LeggiRtf(TestoFileNL(file));
    };
    checkdata::PreferenzeVerifiche() = {};
    checkdata::PreferenzeVerifiche().Varie.NumModoBuckling = 1;
    scrivi(r);
    report::DatiCalcoloBucklingRel = std::make_unique<corlin::TDatiCalcoloBuckling>();
    report::DatiCalcoloBucklingRel->setNomeFileCalcolo(fb.string());
    const auto l = scriviParagrafo("a.rtf");
    const std::vector<std::vector<std::string>> attese = {
        IntestazioneNL, {"1", "1000.00", "400.00", "300.00", "1.00", "0.75"}, {"3", "250.50", "123.46", "50.00", "0.50", "0.13"}};
    EXPECT_EQ(TabellaDopoNL(l, " Risultati Buckling."), attese);
    EXPECT_TRUE(report::ParagrafiSaltati.empty());

    r.Aste[1].Valida = r.Aste[3].Valida = false;
    scrivi(r);
    const auto vuota = TabellaDopoNL(scriviParagrafo("b.rtf"), " Risultati Buckling.");
    EXPECT_EQ(vuota, std::vector<std::vector<std::string>>{IntestazioneNL});

    // Damaged, then missing.
    { std::ofstream(fb, std::ios::binary) << "rotto"; }
    for (int caso = 0; caso < 2; ++caso) {
        if (caso == 1)
            report::DatiCalcoloBucklingRel.reset();
        const auto ld = scriviParagrafo(caso == 0 ? "c.rtf" : "d.rtf");
        int righe = 0, tabelle = 0;
        for (const auto& b : ld.blocchi) {
            if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b)) {
                if (p->testo.find("Risultati di buckling non disponibili: ") == 0 &&
                    p->testo.find("ripetere il calcolo della struttura.") != std::string::npos)
                    ++righe;
            } else {
                ++tabelle;
            }
        }
        EXPECT_EQ(righe, 1) << caso;
        EXPECT_EQ(tabelle, 0) << caso;
        ASSERT_EQ(report::ParagrafiSaltati.size(), 1u) << caso;
        EXPECT_EQ(report::ParagrafiSaltati[0].id, 535);
    }
    report::DatiCalcoloBucklingRel.reset();
    checkdata::PreferenzeVerifiche() = {};
}
