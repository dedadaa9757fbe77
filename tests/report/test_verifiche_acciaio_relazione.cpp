// The timber and steel member chapters and the lateral displacement of the
// steel columns, on the framed example with a steel (HE 200 B) and a timber
// (GL24h 30 x 30) column and a steel (IPE 300) and a timber (GL24h 20 x 40)
// beam on its top storey, checked by the check run itself: the report must
// print, member by member, the ratios and outcomes its records hold, and the
// design resistances in the report's units must be those of the catalogue
// profiles (riferimenti/acciaio_legno_relazione.py).
#include <optional>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/global/UVerificaSLD.h"
#include "checks/esempio_calcolato.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/members/URelazione_VerificheAcciaioLegno.h"

namespace fs = std::filesystem;

namespace {

struct TEsempioAcciaioRel {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    std::string base; // the checked copy
};

std::string CopiaCartellaAcRel(const fs::path& da, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(da))
        if (f.is_regular_file())
            fs::copy_file(f.path(), dir / f.path().filename());
    return (dir / "Archivio").string();
}

// One calculation and one check run for every test of this file.
TEsempioAcciaioRel& EsempioAcRel()
{
    static std::unique_ptr<TEsempioAcciaioRel> r;
    if (r)
        return *r;
    r = std::make_unique<TEsempioAcciaioRel>();
    r->e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*r->e, "report_acciaio_legno", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        nubrel::AcciaioLegnoUltimoPianoEsempio(m);
    });
    if (!r->e->Riuscito)
        return *r;
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(r->e->Modello, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    r->base = CopiaCartellaAcRel(fs::path(r->e->Base).parent_path(), "report_acciaio_legno_verificato");
    checks::TMotoreVerifiche mv(r->e->Modello, r->base, r->base + ".calcolazione");
    mv.NumThread = 1;
    checks::TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.Esegui(false);
    r->e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *r;
}

void ContestoAcRel(TEsempioAcciaioRel& r, const std::vector<int>& paragrafi)
{
    // The records the test wrote, stamped as a check run leaves them.
    esempio_test::TimbraRecordProva(r.base, r.e->Modello);
    report::ImpostaContestoRelazione(r.e->Modello, r.e->Calcolo.GetPSefInput(), r.base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::ImpostazioniRelazione.VerificaCompletaAcciaio = true;
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi)
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
}

void LiberaContestoAcRel()
{
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
}

template <class R>
std::vector<R> LeggiRecordAcRel(const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    R::FileApri(false);
    std::vector<R> v;
    const int64_t n = R::FileSize();
    for (int64_t k = 0; k < n; ++k) {
        auto x = std::make_unique<R>();
        x->FileRead(k);
        v.push_back(*x);
    }
    R::FileChiudi();
    return v;
}

// The text of the document from the line that begins with `titolo`, up to
// the next member title (a line holding " - IMP. : ") or the end.
std::string BloccoMembroAcRel(const std::string& t, const std::string& titolo)
{
    const std::size_t a = t.find("\n" + titolo + "\n");
    if (a == std::string::npos)
        return {};
    const std::size_t b = t.find(" - IMP. : ", a + titolo.size() + 2);
    return t.substr(a + 1, b == std::string::npos ? std::string::npos : t.rfind('\n', b) - a);
}

// The cells of the table row of `blocco` whose first cell is `verifica`.
std::vector<std::string> RigaAcRel(const std::string& blocco, const std::string& verifica)
{
    std::istringstream s(blocco);
    std::string riga;
    while (std::getline(s, riga)) {
        if (riga.rfind(verifica + "|", 0) != 0)
            continue;
        std::vector<std::string> celle;
        std::size_t a = 0;
        for (std::size_t b; (b = riga.find('|', a)) != std::string::npos; a = b + 1)
            celle.push_back(riga.substr(a, b - a));
        return celle;
    }
    return {};
}

std::string F3AcRel(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%1.3f", v);
    return b;
}

// The number after `chiave` in `testo`.
double NumeroDopoAcRel(const std::string& testo, const std::string& chiave)
{
    const std::size_t p = testo.find(chiave);
    return p == std::string::npos ? std::nan("") : std::atof(testo.c_str() + p + chiave.size());
}

const std::vector<int> ParagrafiAcRel = {106, 114, 135, 1100};

} // namespace

TEST(VerificheAcciaioRelazione, OgniMembroStampaRapportoEdEsitoDelSuoRecord)
{
    auto& r = EsempioAcRel();
    ASSERT_TRUE(r.e->Riuscito);
    auto& m = r.e->Modello;
    const auto colonne = LeggiRecordAcRel<checkdata::TColonna>(r.base);
    const auto campate = LeggiRecordAcRel<checkdata::TCampata>(r.base);

    ContestoAcRel(r, ParagrafiAcRel);
    for (int id : ParagrafiAcRel)
        ASSERT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
    const fs::path rtf = fs::path(r.base).parent_path() / "acciaio_legno.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    LiberaContestoAcRel();
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string t = TestoDocumentoRtf(rtf);
    EXPECT_NE(t.find(" Aste in Legno."), std::string::npos);
    EXPECT_NE(t.find(" Aste in Acciaio."), std::string::npos);
    EXPECT_NE(t.find(" Verifiche Generiche."), std::string::npos);
    EXPECT_EQ(t.find("non eseguite"), std::string::npos);

    auto aste = [&](const checkdata::TListaElem& l) {
        std::string s;
        report::ElencoNumeriAste(l, m, s);
        return s;
    };
    auto esitoRiga = [](double rapporto, bool superata) {
        return "Rapporto sollecitazione/resistenza massimo: " + F3AcRel(rapporto) + " - " +
               (superata ? std::string("VERIFICA SODDISFATTA.") : std::string("VERIFICA NON SODDISFATTA: "));
    };
    int membri = 0;
    for (const auto& c : colonne) {
        if (c.Mater == checkdata::MatAcciaio) {
            const auto& o = c.Mat_ME.Blocchi.Slu.Output;
            ASSERT_TRUE(c.Mat_ME.Blocchi.Slu.Eseguita);
            // The title of a steel column: two blanks after the word.
            const std::string titolo = "Pilastro  - IMP. : " + m.DatiGenModello.getNomePiano(c.Piano) + " - Filo " +
                                       std::to_string(c.Filo) + " - [Asta " + aste(c.Aste) + "] : HE 200 B";
            const std::string b = BloccoMembroAcRel(t, titolo);
            ASSERT_FALSE(b.empty()) << titolo << "\n" << t;
            EXPECT_NE(b.find(esitoRiga(report::RapportoMassimoAcciaio(o), o.Superata())), std::string::npos) << b;
            EXPECT_EQ(RigaAcRel(b, "Stabilità").at(4), F3AcRel(o.RapportoStabilita()));
            EXPECT_EQ(RigaAcRel(b, "Resistenza (classe 1)").at(4), F3AcRel(o.RapportoResistenza()));
            // N pl,Rd = A fy / γM0 of the catalogue HE 200 B, in daN.
            const double npl = NumeroDopoAcRel(RigaAcRel(b, "Resistenza (classe 1)").at(3), "Npl,Rd = ");
            EXPECT_NEAR(npl, 204495, 0.0002 * 204495); // riferimenti/acciaio_legno_relazione.py
            ++membri;
        } else if (c.Mater == checkdata::MatLegno) {
            const auto& o = c.Mat_LE.Slu.Risultati;
            const std::string titolo = "Pilastro  - IMP. : " + m.DatiGenModello.getNomePiano(c.Piano) + " - Filo " +
                                       std::to_string(c.Filo) + " - [Asta " + aste(c.Aste) +
                                       "] : Colonna GL24h 30x30";
            const std::string b = BloccoMembroAcRel(t, titolo);
            ASSERT_FALSE(b.empty()) << titolo;
            EXPECT_NE(b.find(esitoRiga(report::RapportoMassimoLegno(o), o.Superata())), std::string::npos) << b;
            EXPECT_EQ(RigaAcRel(b, "Stabilità").at(4),
                      F3AcRel(o.Get<float>(quarnet::TQORVA_OffsetOutput::RapportoStabilita)));
            ++membri;
        }
    }
    for (const auto& c : campate) {
        if (c.Mater == checkdata::MatAcciaio) {
            const auto& o = c.Mat_ME.Slu.Output;
            // The check names no kind for a beam of a beam line: "Trave".
            const std::string titolo = "Trave - IMP. : " + m.DatiGenModello.getNomePiano(c.Piano) + " - Fili " +
                                       std::to_string(c.Ni) + ", " + std::to_string(c.Nf) + " - [Asta " +
                                       aste(c.Aste) + "] : IPE 300";
            const std::string b = BloccoMembroAcRel(t, titolo);
            ASSERT_FALSE(b.empty()) << titolo << "\n" << t;
            EXPECT_NE(b.find(esitoRiga(report::RapportoMassimoAcciaio(o), o.Superata())), std::string::npos) << b;
            const auto res = RigaAcRel(b, "Resistenza (classe 1)");
            ASSERT_EQ(res.size(), 6u);
            EXPECT_EQ(res[4], F3AcRel(o.RapportoResistenza()));
            EXPECT_EQ(res[5], o.RapportoResistenza() <= 1 ? "V" : "NV");
            // M pl,y,Rd = Wpl,y fy / γM0 of the catalogue IPE 300, in daNm.
            const double mpl = NumeroDopoAcRel(res[3], "Mpl,y,Rd = ");
            EXPECT_NEAR(mpl, 16458, 0.0002 * 16458);
            ++membri;
        } else if (c.Mater == checkdata::MatLegno) {
            const auto& o = c.Mat_LE.Slu.Risultati;
            const std::string titolo = "Trave - IMP. : " + m.DatiGenModello.getNomePiano(c.Piano) + " - Fili " +
                                       std::to_string(c.Ni) + ", " + std::to_string(c.Nf) + " - [Asta " +
                                       aste(c.Aste) + "] : Trave GL24h 20x40";
            const std::string b = BloccoMembroAcRel(t, titolo);
            ASSERT_FALSE(b.empty()) << titolo;
            EXPECT_NE(b.find(esitoRiga(report::RapportoMassimoLegno(o), o.Superata())), std::string::npos) << b;
            const auto fl = RigaAcRel(b, "Flessione e sforzo normale");
            ASSERT_EQ(fl.size(), 6u);
            EXPECT_EQ(fl[4], F3AcRel(o.Get<float>(quarnet::TQORVA_OffsetOutput::RapportoFlessione)));
            // The design strength in daN/cm²: kmod 240 / 1.45 times kh.
            const double fmd = NumeroDopoAcRel(fl[3], "fm,d = ");
            const double kmod = NumeroDopoAcRel(fl[3], "kmod = "), kh = NumeroDopoAcRel(fl[3], "kh = ");
            EXPECT_NEAR(fmd, kmod * kh * 240 / 1.45, 0.1 + 0.002 * fmd);
            ++membri;
        }
    }
    EXPECT_EQ(membri, 4);

    // LibreOffice reads the document, when it is installed.
    if (std::system("command -v libreoffice >/dev/null 2>&1") == 0) {
        const fs::path dir = fs::path(r.base).parent_path();
        const std::string cmd = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                                "' timeout 120 libreoffice --headless --convert-to pdf acciaio_legno.rtf >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_TRUE(fs::exists(dir / "acciaio_legno.pdf"));
        if (const char* copia = std::getenv("MOVRA_COPIA_RELAZIONE_ACCIAIO"))
            fs::copy_file(dir / "acciaio_legno.pdf", copia, fs::copy_options::overwrite_existing);
    }
}

TEST(VerificheAcciaioRelazione, TitoliDelleAsteDiAcciaioPerTipo)
{
    struct {
        int tipo;
        const char *parola, *estremi;
    } casi[] = {{1, "Trave", "Fili"},       {3, "Controvento", "Fili"}, {4, "Arcareccio", "Fili"},
                {5, "Reticolare", "Nodi"}, {6, "Tirante", "Fili"},     {0, "Trave", "Fili"},
                {2, "Trave", "Fili"}};
    for (const auto& c : casi) {
        // A word left from an earlier member must not survive.
        std::string p = "Reticolare", e = "Nodi";
        report::DescrizioneTipoAstaAcciaio(c.tipo, p, e);
        EXPECT_EQ(p, c.parola) << c.tipo;
        EXPECT_EQ(e, c.estremi) << c.tipo;
    }
}

TEST(VerificheAcciaioRelazione, RecordObsoletiOMancantiDannoUnaRigaENessunMembro)
{
    auto& r = EsempioAcRel();
    ASSERT_TRUE(r.e->Riuscito);
    const fs::path dir = fs::path(r.base).parent_path();
    const fs::path colonne = r.base + ".Colonne", campate = r.base + ".Campate";
    auto scrivi = [&](const std::string& nome, const std::function<void()>& cambia) {
        ContestoAcRel(r, ParagrafiAcRel);
        cambia();
        esempio_test::RitimbraRecord(r.base);
        const auto esito = report::CreaRelazioneSuFile(dir / nome);
        LiberaContestoAcRel();
        EXPECT_TRUE(esito.scritto);
        return std::make_pair(TestoDocumentoRtf(dir / nome), esito);
    };
    // A calculation repeated after the checks: the check run's stamp names
    // another.
    {
        std::optional<esempio_test::TCalcoloRipetuto> ripetuto;
        const auto [t, esito] = scrivi("obsoleti.rtf", [&] { ripetuto.emplace(r.base, r.e->Modello); });
        ripetuto.reset();
        EXPECT_NE(t.find("Le verifiche delle aste in legno sono precedenti alle ultime modifiche"), std::string::npos);
        EXPECT_NE(t.find("Le verifiche delle aste in acciaio sono precedenti alle ultime modifiche"),
                  std::string::npos);
        EXPECT_EQ(t.find(" - IMP. : "), std::string::npos);
        EXPECT_EQ(t.find("del Tabulato"), std::string::npos);
        int saltati = 0;
        for (const auto& s : esito.saltati)
            saltati += s.id == 114 || s.id == 1100;
        EXPECT_EQ(saltati, 2);
    }
    // Records whose members were never checked (as the generation leaves
    // them): one line, no member.
    {
        const fs::path salva = dir / "Campate.bak", salvaC = dir / "Colonne.bak";
        fs::copy_file(campate, salva, fs::copy_options::overwrite_existing);
        fs::copy_file(colonne, salvaC, fs::copy_options::overwrite_existing);
        const auto [t, esito] = scrivi("non_verificati.rtf", [&] {
            checkdata::ImpostaNomeFileTmp(r.base);
            for (int k = 0; k < 2; ++k) {
                if (k == 0) {
                    checkdata::TColonna::FileApri(false);
                    auto c = std::make_unique<checkdata::TColonna>();
                    for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
                        c->FileRead(i);
                        c->AzzeraRisultatiVerifiche();
                        c->FileWrite(i);
                    }
                    checkdata::TColonna::FileChiudi();
                } else {
                    checkdata::TCampata::FileApri(false);
                    auto c = std::make_unique<checkdata::TCampata>();
                    for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
                        c->FileRead(i);
                        c->AzzeraRisultatiVerifiche();
                        c->FileWrite(i);
                    }
                    checkdata::TCampata::FileChiudi();
                }
            }
        });
        fs::copy_file(salva, campate, fs::copy_options::overwrite_existing);
        fs::copy_file(salvaC, colonne, fs::copy_options::overwrite_existing);
        fs::remove(salva);
        fs::remove(salvaC);
        EXPECT_NE(t.find("Verifiche delle aste in legno non eseguite"), std::string::npos);
        EXPECT_NE(t.find("Verifiche delle aste in acciaio non eseguite"), std::string::npos);
        EXPECT_EQ(t.find(" - IMP. : "), std::string::npos);
    }
}

// The capacity-design rows of a dissipative frame's steel members, from
// records laid by hand: the IPE 300 beam with the ratios of a 1.5 m beam
// (tests/platform/quarnet/riferimenti/gerarchia_acciaio.py: VEd,M =
// 219.426 kN, (VEd,G + VEd,M) / 0.5 Vpl,Rd = 1.2846) and the HE 200 B
// column whose envelope forces could not be amplified.
TEST(VerificheAcciaioRelazione, GerarchiaDelleResistenzeDelleAsteDiAcciaio)
{
    auto& r = EsempioAcRel();
    ASSERT_TRUE(r.e->Riuscito);
    using O = quarnet::TPontar_OffsetOutput;
    const fs::path dir = fs::path(r.base).parent_path();
    const fs::path colonne = r.base + ".Colonne", campate = r.base + ".Campate";
    const fs::path salva = dir / "CampateG.bak", salvaC = dir / "ColonneG.bak";
    fs::copy_file(campate, salva, fs::copy_options::overwrite_existing);
    fs::copy_file(colonne, salvaC, fs::copy_options::overwrite_existing);
    ContestoAcRel(r, ParagrafiAcRel);
    checkdata::ImpostaNomeFileTmp(r.base);
    int travi = 0, pilastri = 0;
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->FileRead(i);
            if (c->Mater != checkdata::MatAcciaio)
                continue;
            auto& o = c->Mat_ME.Slu.Output;
            o.Set<uint8_t>(O::GerarchiaVerificheEseguite, 1);
            o.Set<float>(O::RapportoGerarchiaMomento, 0.6684f);
            o.Set<float>(O::RapportoGerarchiaAssiale, 0.0f);
            o.Set<float>(O::RapportoGerarchiaTaglio, 1.2846f);
            o.Set<float>(O::TaglioGerarchiaMomenti, 219426.0f);
            o.Set<float>(O::TaglioGerarchia, 249426.0f);
            o.Set<int16_t>(O::CombGerarchia, 1);
            o.Set<float>(O::GerarchiaValori, 1.6457f);
            o.Set<float>(O::GerarchiaValori + 8, 1.15f); // an S420 beam under NTC 2018
            o.Set<uint8_t>(quarnet::TPontar_Output::OffCodiceErrore, quarnet::PontarGerarchiaTrave);
            o.SetNumVerificheFallite(1);
            c->FileWrite(i);
            ++travi;
        }
        checkdata::TCampata::FileChiudi();
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            k->FileRead(i);
            if (k->Mater != checkdata::MatAcciaio)
                continue;
            auto& o = k->Mat_ME.Blocchi.Slu.Output;
            o.SetBoolean(O::GerarchiaNonApplicata, true);
            o.Set<uint8_t>(quarnet::TPontar_Output::OffCodiceErrore, quarnet::PontarGerarchiaNonApplicata);
            o.SetNumVerificheFallite(1);
            k->FileWrite(i);
            ++pilastri;
        }
        checkdata::TColonna::FileChiudi();
    }
    esempio_test::RitimbraRecord(r.base);
    const auto esito = report::CreaRelazioneSuFile(dir / "gerarchia.rtf");
    LiberaContestoAcRel();
    fs::copy_file(salva, campate, fs::copy_options::overwrite_existing);
    fs::copy_file(salvaC, colonne, fs::copy_options::overwrite_existing);
    fs::remove(salva);
    fs::remove(salvaC);
    ASSERT_TRUE(esito.scritto);
    EXPECT_EQ(travi, 1);
    EXPECT_EQ(pilastri, 1);
    const std::string t = TestoDocumentoRtf(dir / "gerarchia.rtf");
    auto riga = [&](const std::string& inizio) {
        std::istringstream s(t);
        std::string l;
        while (std::getline(s, l))
            if (l.rfind(inizio, 0) == 0) {
                std::vector<std::string> celle;
                std::size_t a = 0;
                for (std::size_t b; (b = l.find('|', a)) != std::string::npos; a = b + 1)
                    celle.push_back(l.substr(a, b - a));
                return celle;
            }
        return std::vector<std::string>{};
    };
    const auto v = riga("Gerarchia: VEd,G + VEd,M");
    ASSERT_EQ(v.size(), 6u) << t;
    EXPECT_EQ(v[1], "1");
    EXPECT_EQ(v[4], "1.285");
    EXPECT_EQ(v[5], "NV");
    EXPECT_NEAR(NumeroDopoAcRel(v[3], "VEd,M = "), 21943, 1);
    const auto m = riga("Gerarchia: MEd");
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[4], "0.668");
    EXPECT_EQ(m[5], "V");
    // The beam's Ω and its steel's γov beside its plastic moment.
    EXPECT_NEAR(NumeroDopoAcRel(m[3], "Ω = "), 1.646, 1e-9);
    EXPECT_NEAR(NumeroDopoAcRel(m[3], "γov = "), 1.15, 1e-9);
    EXPECT_NE(t.find("VERIFICA NON SODDISFATTA: " + quarnet::Pontar_StringaErr(quarnet::PontarGerarchiaTrave)),
              std::string::npos);
    EXPECT_NE(t.find("Gerarchia delle resistenze non applicata: le sollecitazioni sono inviluppi"), std::string::npos);
    EXPECT_NE(t.find("VERIFICA NON SODDISFATTA: " + quarnet::Pontar_StringaErr(quarnet::PontarGerarchiaNonApplicata)),
              std::string::npos);
}

namespace {

#pragma pack(push, 1)
struct TRecSpostAcRel {
    int32_t a = 0;
    uint8_t escluso = 0;
    int32_t b = 0, c = 0;
    float dx = 0, dy = 0, h = 0, lim = 0;
    uint8_t esito = 0, flag = 0;
};
#pragma pack(pop)
static_assert(sizeof(TRecSpostAcRel) == 31);

void ScriviSpostAcRel(const fs::path& file, const std::vector<TRecSpostAcRel>& v)
{
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    for (const auto& r : v)
        f.write(reinterpret_cast<const char*>(&r), sizeof r);
}

std::vector<std::vector<std::string>> RigheTabellaAcRel(const std::string& t, const std::string& titolo)
{
    std::vector<std::vector<std::string>> out;
    std::size_t p = t.find(titolo + "|");
    if (p == std::string::npos)
        return out;
    std::istringstream s(t.substr(p));
    std::string riga;
    std::getline(s, riga); // title
    std::getline(s, riga); // header
    while (std::getline(s, riga) && riga.find('|') != std::string::npos) {
        std::vector<std::string> celle;
        std::size_t a = 0;
        for (std::size_t b; (b = riga.find('|', a)) != std::string::npos; a = b + 1)
            celle.push_back(riga.substr(a, b - a));
        out.push_back(celle);
    }
    return out;
}

} // namespace

TEST(VerificheAcciaioRelazione, SpostamentiLateraliDelleColonneInAcciaioDaiRecord)
{
    auto& r = EsempioAcRel();
    ASSERT_TRUE(r.e->Riuscito);
    auto& m = r.e->Modello;
    int filo = 0, piano = 0;
    for (const auto& c : LeggiRecordAcRel<checkdata::TColonna>(r.base))
        if (c.Mater == checkdata::MatAcciaio)
            filo = c.Filo, piano = c.Piano;
    ASSERT_GT(filo, 0);
    // The steel and a concrete column of that storey, as the members give them.
    int globCA = 0, numAsta = 0, sezione = 0, glob = 0;
    for (int n = 1; n <= m.GestioneAste.numElementi(piano); ++n) {
        const auto a = m.GestioneAste.getAsta1(piano, n);
        if (a.TipoAsta != nubrel::TTipoAsta::Pilastro)
            continue;
        if (a.Filo1 == filo)
            numAsta = n, sezione = a.Sezione, glob = m.GestioneAste.getIdGlobale(piano, n);
        else if (globCA == 0 && m.EditorTipologie.Tipologia(a.Sezione).TipoMateriale == checkdata::MatCA)
            globCA = m.GestioneAste.getIdGlobale(piano, n);
    }
    ASSERT_GT(globCA, 0);
    ASSERT_GT(numAsta, 0);

    auto& sld = checkdata::PreferenzeVerifiche().Sld;
    const auto prima = sld;
    sld.EseguiVerificaR = true;
    sld.EseguiVerificaF = false;
    sld.EseguiVerificaQ = false;
    sld.Drp_acc_r = 1.0f / 300, sld.Drp_acc_rT = 1.0f / 500;
    // The limit is the height times the ratio: 300 / 300 = 1 cm; the line's
    // 900 / 500 = 1.8 cm.
    const fs::path singolo = r.base + ".VerificaSLEr2", linea = r.base + ".VerificaSLEr3";
    // A single column is named by its member's global number, as the drift
    // check writes it.
    ScriviSpostAcRel(singolo, {{piano, 0, glob, glob, 0.5f, 0.25f, 300, 1.0f, 1, 0},
                               {piano, 1, glob, glob, 9, 9, 300, 1.0f, 0, 0},
                               {piano, 0, globCA, globCA, 2, 2, 300, 1.0f, 0, 0},
                               {piano, 0, glob, glob, 1.5f, 0.75f, 300, 1.0f, 0, 0}});
    ScriviSpostAcRel(linea, {{filo, 0, piano, 1, 2.0f, 1.0f, 900, 1.8f, 0, 0}});
    const fs::path dir = fs::path(r.base).parent_path();
    auto scrivi = [&](const std::string& nome, const std::function<void()>& cambia) {
        ContestoAcRel(r, {106, 135, 1600});
        EXPECT_NE(report::NodiAlberoParagrafi[1600], 0);
        cambia();
        esempio_test::RitimbraRecord(r.base);
        const auto esito = report::CreaRelazioneSuFile(dir / nome);
        LiberaContestoAcRel();
        EXPECT_TRUE(esito.scritto);
        return TestoDocumentoRtf(dir / nome);
    };
    {
        const std::string t = scrivi("spostamenti.rtf", [] {});
        EXPECT_NE(t.find(" Verifica degli spostamenti laterali"), std::string::npos);
        EXPECT_NE(t.find("/h < 0.00333"), std::string::npos);
        EXPECT_NE(t.find("/H < 0.00200"), std::string::npos);
        const auto righe = RigheTabellaAcRel(t, "Combinazioni Caratteristiche");
        // The excluded record and the concrete column are left out; the
        // single-column rows keep their record numbers, 1 and 4.
        ASSERT_EQ(righe.size(), 2u) << t;
        const std::vector<std::string> attesa1 = {"1", std::to_string(numAsta), m.DatiGenModello.getNomePiano(piano),
                                                  std::to_string(filo), std::to_string(sezione), "0.5000", "0.2500",
                                                  "300.0000", "1.0000", "V"};
        EXPECT_EQ(righe[0], attesa1);
        EXPECT_EQ(righe[1][0], "4");
        EXPECT_EQ(righe[1][5], "1.5000");
        EXPECT_EQ(righe[1][9], "NV");
        // The column line, numbered over its rows.
        const std::size_t p2 = t.find("Combinazioni Caratteristiche|", t.find("Combinazioni Caratteristiche|") + 1);
        ASSERT_NE(p2, std::string::npos);
        const auto linee = RigheTabellaAcRel(t.substr(p2), "Combinazioni Caratteristiche");
        ASSERT_EQ(linee.size(), 1u);
        EXPECT_EQ(linee[0][0], "1");
        EXPECT_EQ(linee[0][7], "900.0000");
        EXPECT_EQ(linee[0][8], "1.8000");
        EXPECT_EQ(linee[0][9], "NV");
    }
    // Files of another calculation: one line, no table.
    {
        std::optional<esempio_test::TCalcoloRipetuto> ripetuto;
        const std::string t = scrivi("spostamenti_obsoleti.rtf", [&] { ripetuto.emplace(r.base, r.e->Modello); });
        ripetuto.reset();
        EXPECT_NE(t.find("Le verifiche degli spostamenti laterali delle colonne in acciaio sono precedenti"),
                  std::string::npos);
        EXPECT_EQ(t.find("Combinazioni Caratteristiche|"), std::string::npos);
    }
    // Files gone: the check was not run.
    {
        const std::string t = scrivi("spostamenti_mancanti.rtf", [&] {
            fs::remove(singolo);
            fs::remove(linea);
        });
        EXPECT_NE(t.find("Verifiche degli spostamenti laterali delle colonne in acciaio non eseguite"),
                  std::string::npos);
        EXPECT_EQ(t.find("Combinazioni Caratteristiche|"), std::string::npos);
    }
    sld = prima;
}

// The drift check itself writes the displacement records of the framed
// example; the report prints the steel column's record as it stands, and
// its limit is the height over 300.
TEST(VerificheAcciaioRelazione, SpostamentiLateraliScrittiDallaVerificaSLD)
{
    auto& r = EsempioAcRel();
    ASSERT_TRUE(r.e->Riuscito);
    auto& m = r.e->Modello;
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto prima = pref;
    pref.Sld.EseguiVerificaR = true;
    pref.Sld.EseguiVerificaF = false;
    pref.Sld.EseguiVerificaQ = false;
    pref.Sld.Drp_acc_r = 1.0f / 300;
    pref.Sld.Drp_acc_rT = 1.0f / 500;
    pref.Sld.Drp_ca_r = 1.0f / 250;
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &r.e->Calcolo);
    checks::TVerificaSLD v;
    v.VerificheSLD(m, r.e->Calcolo, inv, pref, r.base);
    const auto el = checks::TVerificaSLD::LeggiElementi(r.base + ".VerificaSLEr2");
    // The steel column's record.
    int indice = -1;
    for (std::size_t k = 0; k < el.size(); ++k) {
        if (el[k].Tipo != 0 || el[k].Num1 < 1 || el[k].Num1 > m.GestioneAste.getNumElemsGlob())
            continue;
        int s = 0, n = 0;
        nubrel::TAstaMovra a;
        m.GestioneAste.getAstaGlob(el[k].Num1, s, n, a);
        if (a.TipoAsta == nubrel::TTipoAsta::Pilastro &&
            m.EditorTipologie.Tipologia(a.Sezione).TipoMateriale == checkdata::MatAcciaio)
            indice = static_cast<int>(k);
    }
    ASSERT_GE(indice, 0);
    const auto& e = el[static_cast<std::size_t>(indice)];
    EXPECT_NEAR(e.VLim, e.H / 300.0, 1e-4);

    ContestoAcRel(r, {106, 135, 1600});
    ASSERT_NE(report::NodiAlberoParagrafi[1600], 0);
    const fs::path rtf = fs::path(r.base).parent_path() / "spostamenti_sld.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    LiberaContestoAcRel();
    pref = prima;
    ASSERT_TRUE(esito.scritto);
    const std::string t = TestoDocumentoRtf(rtf);
    const auto righe = RigheTabellaAcRel(t, "Combinazioni Caratteristiche");
    // Only the steel column: the concrete ones and the walls are left out.
    ASSERT_EQ(righe.size(), 1u) << t;
    auto f4 = [](double x) {
        char b[32];
        std::snprintf(b, sizeof b, "%1.4f", x);
        return std::string(b);
    };
    EXPECT_EQ(righe[0][0], std::to_string(indice + 1));
    EXPECT_EQ(righe[0][2], m.DatiGenModello.getNomePiano(e.Piano));
    EXPECT_EQ(righe[0][5], f4(e.VxRel));
    EXPECT_EQ(righe[0][6], f4(e.VyRel));
    EXPECT_EQ(righe[0][7], f4(e.H));
    EXPECT_EQ(righe[0][8], f4(e.VLim));
    EXPECT_EQ(righe[0][9], e.Verificato ? "V" : "NV");
    fs::remove(r.base + ".VerificaSLEr2");
    fs::remove(r.base + ".VerificaSLEr3");
}

// A member of a storey whose print flag is clear is not printed.
TEST(VerificheAcciaioRelazione, PianoNonStampatoNessunMembro)
{
    auto& r = EsempioAcRel();
    ASSERT_TRUE(r.e->Riuscito);
    ContestoAcRel(r, ParagrafiAcRel);
    // Every steel and timber member stands on the top storey.
    report::ImpostazioniRelazione.StampaPiano[3] = 0;
    const fs::path rtf = fs::path(r.base).parent_path() / "piano_escluso.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    LiberaContestoAcRel();
    ASSERT_TRUE(esito.scritto);
    const std::string t = TestoDocumentoRtf(rtf);
    EXPECT_NE(t.find(" Verifiche Generiche."), std::string::npos);
    EXPECT_NE(t.find("del Tabulato."), std::string::npos);
    EXPECT_EQ(t.find("non eseguite"), std::string::npos);
    EXPECT_EQ(t.find(" - IMP. : "), std::string::npos);
}

// In the main report of a list of documents the chapters refer to the
// tables of the results listing: the timber chapter by its paragraph
// number, the steel chapter by its table number, the lateral displacement
// by its table number in the plural; no member is written.
TEST(VerificheAcciaioRelazione, ModoRiepilogoSoloRiferimenti)
{
    auto& r = EsempioAcRel();
    ASSERT_TRUE(r.e->Riuscito);
    ContestoAcRel(r, ParagrafiAcRel);
    auto& sld = checkdata::PreferenzeVerifiche().Sld;
    const auto prima = sld;
    sld.EseguiVerificaR = true;
    // The summary's least factors of the members at SLV are quoted with the
    // reference: steel the lesser of beams and columns, timber its own; a
    // state the chapter is not of stays out.
    const auto riepilogoPrima = report::StatiLimiteRel;
    const bool lettiPrima = report::StatiLimiteLetti;
    report::StatiLimiteRel = {};
    report::StatiLimiteLetti = true;
    report::StatiLimiteRel.AssegnaVerifica(report::FR_TraveME, report::SR_SLV, report::VR_StabEl, 1.25f);
    report::StatiLimiteRel.AssegnaVerifica(report::FR_PilastroME, report::SR_SLV, report::VR_FlessComp, 0.8765f);
    report::StatiLimiteRel.AssegnaVerifica(report::FR_PilastroME, report::SR_SLD, report::VR_FlessComp, 0.5f);
    report::StatiLimiteRel.AssegnaVerifica(report::FR_TraveLE, report::SR_SLV, report::VR_Taglio, 2.5f);
    const fs::path rtf = fs::path(r.base).parent_path() / "riepilogo.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
    report::NumeroTabella = 12;
    report::StampaVerificheAsteLegno(0, r.e->Modello, false);
    report::StampaTitoloAsteAcciaio(r.e->Modello);
    report::StampaVerificheGenerichePilastriAcciaio(0, r.e->Modello, false);
    report::StampaVerificaSpostamentiLaterali(r.e->Modello, false);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    sld = prima;
    report::StatiLimiteRel = riepilogoPrima;
    report::StatiLimiteLetti = lettiPrima;
    const int n = report::NumeroTabella;
    LiberaContestoAcRel();
    EXPECT_EQ(n, 15);
    const std::string t = TestoDocumentoRtf(rtf);
    const std::size_t legno = t.find(" Aste in Legno.\n");
    ASSERT_NE(legno, std::string::npos);
    const std::size_t inizio = t.rfind('\n', legno) + 1;
    const std::string numero = t.substr(inizio, legno - inizio);
    EXPECT_NE(t.find("\nVedi Dati " + numero + " del Tabulato.\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\nVedi Dati 14.I del Tabulato.\n"), std::string::npos) << t;
    EXPECT_EQ(t.find(" - IMP. : "), std::string::npos);
    const std::string frase = "Il coefficiente di sicurezza minimo della verifica effettuata presenta valore ";
    EXPECT_NE(t.find(frase + "di 2.50\n\nVedi Dati " + numero + " del Tabulato.\n"), std::string::npos) << t;
    EXPECT_NE(t.find(frase + "di 0.88\n\nVedi Dati 14.I del Tabulato.\n"), std::string::npos) << t;
    EXPECT_EQ(t.find(frase + "di 0.50"), std::string::npos) << t;
}

// An existing building: its timber and steel members are reported in each
// limit state's block from that state's record block. The copy's steel
// members carry their SLV results also as SLD Res results, its timber
// members none: the SLV block prints every member, the SLD Res block the
// steel ones and one line for the timber. Its steel and timber are from
// tests (the steel at fym 3000 daN/cm², FC 1.35; the timber entered
// already over FC 1.20): every member of them says so under its title,
// with FC and the strengths and factors its mechanisms take (fy =
// 3000/1.35 = 2222 daN/cm²; riferimenti/acciaio_legno_esistenti_fc.py).
TEST(VerificheAcciaioRelazione, ValutazioneStampaOgniStatoLimiteDalSuoBlocco)
{
    auto& r = EsempioAcRel();
    ASSERT_TRUE(r.e->Riuscito);
    auto& m = r.e->Modello;
    const std::string base = CopiaCartellaAcRel(fs::path(r.base).parent_path(), "report_acciaio_legno_pga");
    int membri = 0;
    {
        checkdata::ImpostaNomeFileTmp(base);
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            c->FileRead(i);
            membri += c->Mater == checkdata::MatAcciaio || c->Mater == checkdata::MatLegno;
            if (c->Mater != checkdata::MatAcciaio)
                continue;
            c->Mat_ME.Blocchi.Sld = c->Mat_ME.Blocchi.Slu;
            c->FileWrite(i);
        }
        checkdata::TColonna::FileChiudi();
        checkdata::TCampata::FileApri(false);
        auto t = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            t->FileRead(i);
            membri += t->Mater == checkdata::MatAcciaio || t->Mater == checkdata::MatLegno;
            if (t->Mater != checkdata::MatAcciaio)
                continue;
            t->Mat_ME.Sld = t->Mat_ME.Slu;
            t->FileWrite(i);
        }
        checkdata::TCampata::FileChiudi();
    }
    ASSERT_EQ(membri, 4);

    auto& codici = m.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto intervento = codici.TipoIntervento;
    codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    const auto materiali = m.EditorMateriali;
    m.EditorMateriali.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioCarpenteria, 1, {true, 1.35f, 3000.0f});
    m.EditorMateriali.setMaterialeEsistente(vantor2::TTipoMateriale::Legno, 1, {true, 1.2f, 0.0f});
    esempio_test::TimbraRecordProva(base, m);
    report::ImpostaContestoRelazione(m, r.e->Calcolo.GetPSefInput(), base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    bool albero = true;
    for (int id : {78, 106, 114, 135, 1100, 2004, 2019, 2034, 2035, 2036}) {
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        albero = albero && report::NodiAlberoParagrafi[static_cast<std::size_t>(id)] != 0;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const fs::path rtf = fs::path(base).parent_path() / "acciaio_legno_pga.rtf";
    const auto esito = albero ? report::CreaRelazioneSuFile(rtf) : report::TEsitoRelazione{};
    LiberaContestoAcRel();
    codici.TipoIntervento = intervento;
    m.EditorMateriali = materiali;
    ASSERT_TRUE(esito.scritto);
    const std::string t = TestoDocumentoRtf(rtf);
    const std::string acciaio = "Materiale esistente S275: fym = 3000 daN/cm² (media delle prove), FC = 1.35; fy = "
                                "fym/FC = 2222 daN/cm² con γM0 = 1.00, stabilità con γM1 = 1.05\n";
    const std::string legno = "Materiale esistente GL24h: FC = 1.20, resistenze inserite già divise per FC (fm,k = "
                              "240 daN/cm² con γM = 1.45, taglio e stabilità con γM = 1.45)\n";
    for (const char* profilo : {"] : HE 200 B\n", "] : IPE 300\n", "] : Colonna GL24h 30x30\n", "] : Trave GL24h 20x40\n"}) {
        const std::size_t p = t.find(profilo);
        ASSERT_NE(p, std::string::npos) << profilo;
        const std::string& riga = std::string(profilo).find("GL24h") != std::string::npos ? legno : acciaio;
        EXPECT_EQ(t.compare(p + std::strlen(profilo), riga.size(), riga), 0)
            << profilo << "\n" << t.substr(p, 400);
    }
    const std::size_t slv = t.find(" Stati Limite SLV."), sld = t.find(" Stati Limite SLD Res.");
    ASSERT_NE(slv, std::string::npos) << t;
    ASSERT_NE(sld, std::string::npos) << t;
    ASSERT_LT(slv, sld);
    const std::string bloccoSlv = t.substr(slv, sld - slv), bloccoSld = t.substr(sld);
    for (const std::string& b : {bloccoSlv, bloccoSld}) {
        EXPECT_NE(b.find(" Aste in Legno."), std::string::npos);
        EXPECT_NE(b.find(" Aste in Acciaio."), std::string::npos);
        EXPECT_NE(b.find(" Verifiche Generiche."), std::string::npos);
        EXPECT_NE(b.find("] : HE 200 B"), std::string::npos);
        EXPECT_NE(b.find("] : IPE 300"), std::string::npos);
    }
    for (const char* profilo : {"] : Colonna GL24h 30x30", "] : Trave GL24h 20x40"}) {
        EXPECT_NE(bloccoSlv.find(profilo), std::string::npos) << profilo;
        EXPECT_EQ(bloccoSld.find(profilo), std::string::npos) << profilo;
    }
    int saltati = 0;
    for (const auto& s : esito.saltati)
        saltati += s.id == 2034;
    EXPECT_EQ(saltati, 1) << report::DescriviParagrafiSaltati(esito.saltati);
    for (const auto& s : esito.saltati)
        EXPECT_NE(s.id, 114) << s.motivo;
}
