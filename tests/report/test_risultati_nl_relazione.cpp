// The buckling results paragraph of the report. The printed numbers are
// compared with the buckling result file read by this test's own byte
// parser (sharing nothing with the solver's reader or the report); a higher
// mode is checked against the invariant of Euler's load, Ncr * L0^2 =
// pi^2 EI, which does not depend on the mode.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "calcrun/pushover/UPreferenzeCalcoloNL.h"
#include "calcrun/pushover/UPushoverCalcolo.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/results/URelazione_RisultatiNL.h"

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
    if (pt != std::string::npos) {
        EXPECT_LT(pb, pt);
    }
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

// ---------------------------------------------------------------------------
// Pushover chapters on two stored analyses made up here: every printed
// number is the stored one in the chapter's format, Fmax = F*y * Gamma by
// hand; the outcome of S = 1.00 is "V", of 0.99 "NV", a state the analysis
// did not check has none; the event row takes the end forces of its own
// step entry and end.

namespace {

corlin::TFeCalcolo_Nl_Dati AnalisiNL(float fy, float gamma, float sSLV)
{
    corlin::TFeCalcolo_Nl_Dati d;
    d.XControllo = 250.04f;
    d.YControllo = -12.36f;
    d.ZControllo = 900;
    d.LunghezzeCernieraNL = {{0, 0}, {0, 0}, {22.26f, 31.54f}};
    corlin::TAstaDatiNL a{};
    for (std::size_t k = 0; k < 12; ++k)
        a[k] = 1000.0 * static_cast<double>(k + 1) + 0.4;
    d.DatiPassi = {{corlin::TAstaDatiNL{}, corlin::TAstaDatiNL{}, corlin::TAstaDatiNL{}},
                   {corlin::TAstaDatiNL{}, corlin::TAstaDatiNL{}, a}};
    corlin::RecordStadio e1;
    e1.Elemento = 2;
    e1.TipoElemento = 1;
    e1.Estremo = 1;
    e1.Stadio = 3;
    e1.Forza = 12345.6f;
    e1.Spostamento = 1.26f;
    e1.IndiceDatiPasso = 1;
    e1.Passo = 7;
    corlin::RecordStadio e2 = e1;
    e2.Estremo = 0;
    e2.Stadio = 5;
    e2.Passo = 9;
    d.Stadi = {e1, e2};
    d.CurvaBilineare = {{0, 0}, {1.234567, fy}, {4.5, fy}};
    auto& r = d.Risultato;
    r.mStar = 321.26f;
    r.Gamma = gamma;
    r.PercM1 = 78.96f;
    r.SeTStar = 456.78f;
    r.TStar = 0.4567f;
    r.qStar = 2.345f;
    r.kStar = 9876.54;
    r.FyStar = fy;
    r.FmaxStar = 1.1 * fy;
    r.RapportoPicco = 1.234f;
    r.SLV = {};
    r.SLV.Verificato = 1;
    r.SLV.DCap = 4.123456f;
    r.SLV.DMax = 3.5f;
    r.SLV.Rapporto = sSLV;
    r.SLV.RapportoPGA = 1.17f;
    r.SLD.Verificato = 1;
    r.SLD.DCap = 1.0f;
    r.SLD.DMax = 2.0f;
    r.SLD.Rapporto = 0.5f;
    r.SLD.RapportoPGA = 0.45f;
    return d;
}

std::vector<std::vector<std::vector<std::string>>> TabelleNL(const vantor::RtfLetto& l)
{
    std::vector<std::vector<std::vector<std::string>>> t;
    for (const auto& b : l.blocchi)
        if (const auto* x = std::get_if<vantor::RtfLettoTabella>(&b))
            t.push_back(x->righe);
    return t;
}

std::string ParagrafiNL(const vantor::RtfLetto& l)
{
    std::string t;
    for (const auto& b : l.blocchi)
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
            t += p->testo + "\n";
    return t;
}

} // namespace

class RisultatiPushoverFile : public EsempioRelazione {
protected:
    // Writes `scrivi` into a document of its own and reads it back.
    template <class F>
    vantor::RtfLetto Documento(const std::string& nome, F scrivi)
    {
        const fs::path file = cartella / nome;
        EXPECT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
        scrivi();
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        return vantor::LeggiRtf(TestoFileNL(file));
    }
    fs::path Calcolo() const { return cartella / "Archivio.calcolazione"; }
};

TEST_F(RisultatiPushoverFile, TabelleDelleAnalisiSalvate)
{
    const auto dx = corlin::DirAnalisiNL(0, true, 1, 1, 0), dy = corlin::DirAnalisiNL(2, false, -1, -1, 0);
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(Calcolo());
    AnalisiNL(20000.0f, 1.25f, 1.0f).SalvaSuFile(Calcolo(), dx);
    AnalisiNL(16000.0f, 1.3f, 0.99f).SalvaSuFile(Calcolo(), dy);
    const std::string rx = report::DescrizioneRidottaAnalisiNL(dx), ry = report::DescrizioneRidottaAnalisiNL(dy);
    ASSERT_FALSE(rx.empty());
    ASSERT_NE(rx, ry);

    report::NumeroTabella = 4;
    std::string m1, m2, m3, m4;
    const auto l = Documento("nl.rtf", [&] {
        report::StampaTitoloCalcoloNonLineare();
        m1 = report::StampaCurvaCapacita(Calcolo(), true);
        m2 = report::StampaSistemaBilineareEquivalente(Calcolo(), true);
        report::StampaTitoloVerificheNonLineare();
        m3 = report::StampaVerificheGlobaliPushover(0, Calcolo(), vantor::TNormativa::DM2018, true);
        m4 = report::StampaVerificheGlobaliPushover(1, Calcolo(), vantor::TNormativa::DM2008, true);
        report::StampaVerificheGlobaliPushover(9, Calcolo(), vantor::TNormativa::DM2008, true);
        report::StampaVerificheGlobaliPushover(77, Calcolo(), vantor::TNormativa::DM2008, true);
    });
    EXPECT_EQ(m1 + m2 + m3 + m4, "");
    const auto t = TabelleNL(l);
    ASSERT_EQ(t.size(), 7u);
    // Capacity curve: one table per analysis, both "Tabella 5.I".
    const std::vector<std::string> evento1 = {"1", "7", "12346", "1.3", "2", "Pilastro", "22.3", "31.5",
                                              "Iniziale", "Stadio 3 Flessione", "1000", "5000", "6000", "2000", "3000"};
    const std::vector<std::string> evento2 = {"2", "9", "12346", "1.3", "2", "Pilastro", "22.3", "31.5",
                                              "Finale", "Rottura Flessione", "7000", "11000", "12000", "8000", "9000"};
    for (std::size_t k : {0u, 1u}) {
        ASSERT_EQ(t[k].size(), 3u);
        EXPECT_EQ(t[k][0][0], "Progr");
        EXPECT_EQ(t[k][0][14], "Tz [daN]");
        EXPECT_EQ(t[k][1], evento1);
        EXPECT_EQ(t[k][2], evento2);
    }
    const std::string p = ParagrafiNL(l);
    // The legend of the states says what the fibre sections mark: stage 1
    // cracking, 2 concrete past its peak, 3 first yield of the bars, 4 three
    // quarters of the ultimate strain; an uncracked section is "Elastico".
    for (const char* voce : {"Elastico\t\t: sezione in campo elastico, non fessurata;",
                             "Stadio 1 Flessione\t: sezione fessurata;",
                             "Stadio 2 Flessione\t: calcestruzzo compresso oltre la deformazione di picco;",
                             "Stadio 3 Flessione\t: armatura snervata, sezione in campo plastico;",
                             "Stadio 4 Flessione\t: deformazione oltre i tre quarti di quella ultima;"})
        EXPECT_NE(p.find(voce), std::string::npos) << voce;
    EXPECT_EQ(p.find("Stadio 2 Flessione\t: sezione in campo elastico"), std::string::npos);
    EXPECT_NE(p.find("Tabella 5.I\n"), std::string::npos);
    std::size_t volte = 0;
    for (auto k = p.find("Tabella 5.I\n"); k != std::string::npos; k = p.find("Tabella 5.I\n", k + 1))
        ++volte;
    EXPECT_EQ(volte, 2u);
    EXPECT_NE(p.find("x= 250.0 cm\ny= -12.4 cm\nz= 900.0 cm"), std::string::npos);
    EXPECT_EQ(p.find("N.B: Il punto di controllo"), p.rfind("N.B: Il punto di controllo"));
    // Bilinear system.
    ASSERT_EQ(t[2].size(), 3u);
    EXPECT_EQ(t[2][0][1], "T* [sec]");
    EXPECT_EQ(t[2][1], (std::vector<std::string>{rx, "0.457", "9876.5", "321.3", "79.0", "20000.0", "456.8", "1.23", "4.50"}));
    EXPECT_EQ(t[2][2], (std::vector<std::string>{ry, "0.457", "9876.5", "321.3", "79.0", "16000.0", "456.8", "1.23", "4.50"}));
    EXPECT_NE(p.find("Tabella 6.I"), std::string::npos);
    // SLV: F*max is the peak of the equivalent curve, 1.1 F*y; Fmax =
    // 22000 * 1.25 = 27500, 17600 * 1.3 = 22880; S = 1 passes.
    EXPECT_EQ(t[3][0][0], "");
    EXPECT_EQ(t[3][0][10], "Esito");
    EXPECT_EQ(t[3][1], (std::vector<std::string>{rx, "27500.00", "1.25", "22000.0", "1.23", "2.35", "4.12346", "3.50000",
                                                 "1.00", "1.17", "V"}));
    EXPECT_EQ(t[3][2][1], "22880.00");
    EXPECT_EQ(t[3][2][8], "0.99");
    EXPECT_EQ(t[3][2][10], "NV");
    // SLD from its own block; SLO not checked: no outcome; code 77 is SLV.
    EXPECT_EQ(t[4][1][6], "1.00000");
    EXPECT_EQ(t[4][1][10], "NV");
    EXPECT_EQ(t[5][1][10], "-");
    EXPECT_EQ(t[5][1][8], "-");
    EXPECT_EQ(t[6], t[3]);
    for (const char* h : {" Risultati del calcolo non lineare.", " Calcolo della curva di capacità della struttura.",
                          " Sistema bi-lineare equivalente.", " Verifiche\n", " Verifiche calcolo globale della struttura agli SLV.",
                          " Verifiche calcolo globale della struttura agli SLD.", " Verifiche calcolo globale della struttura agli SLO.",
                          "Tabella 10.I", "fattore di comportamento (q* = m* Se(T*) / F*y);"})
        EXPECT_NE(p.find(h), std::string::npos) << h;
    EXPECT_EQ(p.find("fattore di comportamento"), p.rfind("fattore di comportamento"));
    EXPECT_NE(p.find("fattore di struttura (q*"), std::string::npos);
    EXPECT_EQ(report::NumeroTabella, 10);
}

// No analysis stored: legends, empty tables; output without tables: the
// reference line only, the counter still advancing; a damaged store: one
// Italian line and the reason back.
TEST_F(RisultatiPushoverFile, NessunaAnalisiRiferimentiEFileDanneggiato)
{
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(Calcolo());
    report::NumeroTabella = 0;
    const auto l = Documento("vuoto.rtf", [&] {
        EXPECT_EQ(report::StampaCurvaCapacita(Calcolo(), true), "");
        EXPECT_EQ(report::StampaSistemaBilineareEquivalente(Calcolo(), true), "");
        EXPECT_EQ(report::StampaVerificheGlobaliPushover(8, Calcolo(), vantor::TNormativa::DM2008, true), "");
    });
    const auto t = TabelleNL(l);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].size(), 1u);
    EXPECT_EQ(t[1].size(), 1u);
    EXPECT_NE(ParagrafiNL(l).find(" Verifiche calcolo globale della struttura agli SLC."), std::string::npos);

    report::NumeroTabella = 0;
    const auto r = Documento("rif.rtf", [&] {
        report::StampaCurvaCapacita(Calcolo(), false);
        report::StampaSistemaBilineareEquivalente(Calcolo(), false);
        report::StampaVerificheGlobaliPushover(0, Calcolo(), vantor::TNormativa::DM2008, false);
    });
    EXPECT_TRUE(TabelleNL(r).empty());
    const std::string pr = ParagrafiNL(r);
    for (const char* v : {"Vedi tabella 1.I", "Vedi tabella 2.I", "Vedi tabella 3.I"})
        EXPECT_NE(pr.find(v), std::string::npos) << v;
    EXPECT_EQ(pr.find("Forza\t"), std::string::npos);

    { std::ofstream(corlin::TFeCalcolo_Nl_Dati::NomeFile(Calcolo()), std::ios::binary) << "rotto da un arresto"; }
    std::string motivo;
    const auto d = Documento("rotto.rtf", [&] { motivo = report::StampaSistemaBilineareEquivalente(Calcolo(), true); });
    EXPECT_FALSE(motivo.empty());
    EXPECT_TRUE(TabelleNL(d).empty());
    const std::string pd = ParagrafiNL(d);
    EXPECT_NE(pd.find("Risultati dell'analisi non lineare non disponibili: " + motivo + "; ripetere il calcolo della struttura."),
              std::string::npos);
}

// The example building pushed along +X through the calculation engine and
// reported whole: the non-linear chapters replace the load-condition
// results, and the bilinear and SLV tables hold the stored analysis' values.
TEST(RisultatiPushoverRelazione, EsempioSpintoERiportato)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "report_pushover_nl";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    nubrel::ArmaMembratureRettangolari(m, [](float B, float H) { return nubrel::FerriEsempio(B, H, true); });
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoAnalisi = 2; });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
    calcrun::TPGA_PreferenzeCalcoloNL pref;
    pref.Analisi = {corlin::DirAnalisiNL(0, true, 1, 1, 0)};
    pref.PassoSpostamento = 0.2f;
    const fs::path filePref = dir / "Archivio.prefCalPGA";
    calcrun::ScriviPreferenzeCalcoloNL(filePref, pref);
    {
        calcrun::TContestoCalcolo c(m, lin);
        calcrun::TContestoPushover p;
        calcrun::TPassiCalcolo passi = calcrun::PassiCalcoloLineare(c);
        calcrun::AggiungiPassiPushover(passi, c, p, filePref);
        calcrun::TSalvaguardiaRisultati guardia(base);
        calcrun::TMotoreCalcolo motore(passi, {});
        motore.EseguiSenzaAttese();
        ASSERT_TRUE(motore.riuscito);
        guardia.Conferma();
    }
    corlin::TFeCalcolo_Nl_Dati d;
    corlin::TDirAnalisiNL dir1{};
    ASSERT_TRUE(d.LeggeDaFile(lin.getNomeFileCalcolo(), 1, dir1));

    report::ImpostaContestoRelazione(m, lin.GetPSefInput(), base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (int id : {82, 85, 88, 91, 94})
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
    const fs::path rtf = dir / "relazione.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    ASSERT_TRUE(esito.scritto);
    for (const auto& s : esito.saltati)
        EXPECT_TRUE(s.id != 82 && s.id != 85 && s.id != 88 && s.id != 91 && s.id != 94) << s.id << " " << s.motivo;
    const auto l = vantor::LeggiRtf(TestoFileNL(rtf));
    const std::string p = ParagrafiNL(l);
    EXPECT_EQ(p.find("Risultati Condizioni"), std::string::npos);
    const auto pos = p.find(" Risultati del calcolo non lineare.");
    ASSERT_NE(pos, std::string::npos);
    EXPECT_LT(pos, p.find(" Sistema bi-lineare equivalente."));

    const auto curva = TabellaDopoNL(l, " Calcolo della curva di capacità della struttura.");
    ASSERT_EQ(curva.size(), d.Stadi.size() + 1);
    if (!d.Stadi.empty()) {
        EXPECT_EQ(curva[1][1], std::to_string(d.Stadi[0].Passo));
    }
    const auto bil = TabellaDopoNL(l, " Sistema bi-lineare equivalente.");
    ASSERT_EQ(bil.size(), 2u);
    const auto& r = d.Risultato;
    auto f = [](const char* fmt, double x) {
        char b[64];
        std::snprintf(b, sizeof b, fmt, x);
        return std::string(b);
    };
    EXPECT_EQ(bil[1][0], report::DescrizioneRidottaAnalisiNL(dir1));
    EXPECT_EQ(bil[1][1], f("%.3f", r.TStar));
    EXPECT_EQ(bil[1][2], f("%.1f", r.kStar));
    EXPECT_EQ(bil[1][5], f("%.1f", r.FyStar));
    ASSERT_EQ(d.CurvaBilineare.size(), 3u);
    EXPECT_EQ(bil[1][7], f("%.2f", d.CurvaBilineare[1].X));
    EXPECT_EQ(bil[1][8], f("%.2f", d.CurvaBilineare[2].X));
    // The secant stiffness of the bilinear system: F*y / d*y.
    EXPECT_NEAR(r.kStar, r.FyStar / d.CurvaBilineare[1].X, 1e-3 * r.kStar);
    const auto slv = TabellaDopoNL(l, " Verifiche calcolo globale della struttura agli SLV.");
    ASSERT_EQ(slv.size(), 2u);
    EXPECT_EQ(slv[1][1], f("%.2f", r.FmaxStar * r.Gamma));
    EXPECT_EQ(slv[1][3], f("%.1f", r.FmaxStar));
    // The peak base shear of the capacity curve (Gamma above 1 here).
    ASSERT_GE(r.Gamma, 1.0f);
    double picco = 0;
    for (const auto& q : d.CurvaCapacita)
        picco = std::max(picco, std::fabs(q.Y));
    EXPECT_LE(r.FmaxStar * r.Gamma, picco * (1 + 1e-6));
    EXPECT_GE(r.FmaxStar * r.Gamma, 0.5 * picco);
    EXPECT_GE(r.FmaxStar, r.FyStar * (1 - 1e-9));
    EXPECT_EQ(slv[1][8], f("%.2f", r.SLV.Rapporto));
    EXPECT_EQ(slv[1][10], r.SLV.Rapporto < 1 ? "NV" : "V");
    // Safety coefficient: capacity over demand, to two decimals.
    EXPECT_NEAR(r.SLV.Rapporto, r.SLV.DCap / r.SLV.DMax, 0.0051);
}
