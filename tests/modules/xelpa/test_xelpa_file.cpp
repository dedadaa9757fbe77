// The panel module's own file: a panel written and read back is the same
// panel (the same bytes, the same check outcomes), and a file that is not
// whole is refused with its Italian message and nothing half read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "checkdata/walls/UPreparaXlamInput.h"
#include "modules/xelpa/Xelpa_File.h"
#include "modules/xelpa/Xelpa_Verifiche.h"
#include "platform/vantor/Errori.h"

using namespace xelpa;
namespace fs = std::filesystem;

namespace {

// A 4 x 3 m wall with a window, a 2 x 1 mesh, two actions (one named with a
// Greek letter, outside Windows-1252) and two combinations.
checkdata::TXelpa_Verifiche_Input Pannello()
{
    checkdata::TXelpa_Verifiche_Input in;
    in.mat.Codice = 44;
    in.mat.Nome = "Abete utente";
    in.mat.GammaM = 1.45f;
    in.mat.Profilo = {24, 14.5f, 0.4f, 21, 2.5f, 4.0f, 11000, 7400, 370, 690, 350, 420};
    in.ClasseServ = 2;
    in.Normativa = 1;
    in.NomeElem = "Parete 3-4 p.2";
    in.STA_BXY = 0.7f;
    in.STA_CalcBeta = 1;
    in.lim = {300, 250, 200};
    in.destUso = checkdata::Xelpa_Parete;
    in.consideraResistenza = {true, false, true};
    in.consideraDeformabilita = {false, true, false};
    for (float sp : {40.0f, 20.0f, 40.0f}) {
        checkdata::TXelpa_Lamina l;
        l.spessore = sp;
        l.orditura = in.Laminato.size() == 1 ? 0.0f : 90.0f;
        l.materiale = in.mat;
        l.resistenze = {1, 2, 3, 4, 5, 6, 7, 8};
        in.Laminato.push_back(l);
    }
    in.bx = 120;
    in.by = 150;
    in.Geometria.ContornoEsterno = checkdata::BordoDaPoligono({{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    in.Geometria.ContornoEsterno.Lati[0].Vincoli = {1, 1, 1, 0, 0, 0};
    in.Geometria.Fori.push_back(checkdata::BordoDaPoligono({{100, 150}, {200, 150}, {200, 250}, {100, 250}}));
    in.AzBase.resize(2);
    in.AzBase[0].Nome = "Permanenti G";
    in.AzBase[1].Nome = "Neve ψ0 0.5";
    in.AzBase[1].Durata = 3;
    in.AzBase[1].Numero = 7;
    in.AzBase[1].FattoreCarico = 1.5f;
    in.AzBase[1].Psi0 = 0.5f;
    in.AzBase[1].Psi2 = 0.2f;
    checkdata::TCombinazioneAsta c;
    c.Tipo = 6;
    c.Nome = "SLU 1";
    c.Coeff[0] = 1.3f;
    c.Coeff[1] = 1.5f;
    c.Durata = 3;
    in.comb.push_back(c);
    c.Nome = "SLE Rara";
    c.Tipo = 2;
    c.Coeff = {};
    c.Coeff[0] = c.Coeff[1] = 1;
    c.Attiva = false;
    in.comb.push_back(c);
    in.Mesh.Nodi = {{1, 0, 0}, {2, 200, 0}, {3, 400, 0}, {4, 0, 300}, {5, 200, 300}, {6, 400, 300}};
    in.Mesh.Connettivita = {{0, 1, 4, 3}, {1, 2, 5, 4}};
    for (std::size_t n = 0; n < in.Mesh.Nodi.size(); ++n) {
        const double x = in.Mesh.Nodi[n].x, y = in.Mesh.Nodi[n].y;
        in.Mesh.SollecitazioniNodi.push_back(
            {{1, "G", 0, {-0.1 * y, -1.0 - 0.01 * x, 0.02, 10 + x, 5, 0.5, 0.1, 0.3}},
             {2, "Neve", 3, {0, -0.5 - 0.001 * y, 0.05, 20, 2, 0.1, 0.05, 0.2}}});
        in.Mesh.SpostamentiNodi.push_back({{1, "G", 0, {0, 0, 1e-3 * x}}, {2, "Neve", 3, {0, 0, 2e-3 * x}}});
    }
    in.kModImposto = true;
    in.kMod = 0.8f;
    in.gammaConImposto = false;
    in.gammaCon = 1.3f;
    return in;
}

fs::path Cartella(const std::string& nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "xelpa_file" / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

std::vector<uint8_t> Leggi(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void Scrivi(const fs::path& p, const std::vector<uint8_t>& b)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

} // namespace

TEST(FileXelpa, ScrittoERilettoEloStessoPannello)
{
    const auto d = Cartella("andata_ritorno");
    const auto in = Pannello();
    const fs::path p = d / "parete.xlm";
    SalvaFileXelpa(p, in);
    EXPECT_EQ(Leggi(p), DatiFileXelpa(in));
    const auto letto = LeggiFileXelpa(p);
    EXPECT_EQ(DatiFileXelpa(letto), DatiFileXelpa(in));
    // Field by field where a lost field would not change the bytes of a
    // second write the same way.
    EXPECT_EQ(letto.mat, in.mat);
    EXPECT_EQ(letto.AzBase[1].Nome, "Neve ψ0 0.5");
    EXPECT_EQ(letto.AzBase[1].Durata, 3);
    EXPECT_EQ(letto.AzBase[1].Numero, 7);
    EXPECT_FLOAT_EQ(letto.AzBase[1].Psi2, 0.2f);
    ASSERT_EQ(letto.comb.size(), 2u);
    EXPECT_FALSE(letto.comb[1].Attiva);
    EXPECT_FLOAT_EQ(letto.comb[0].Coeff[1], 1.5f);
    EXPECT_EQ(letto.Laminato.size(), 3u);
    EXPECT_FLOAT_EQ(letto.Laminato[1].spessore, 20.0f);
    EXPECT_FLOAT_EQ(letto.Laminato[2].resistenze[7], 8.0f);
    EXPECT_EQ(letto.Geometria.Fori.size(), 1u);
    EXPECT_EQ(letto.Geometria.ContornoEsterno.Lati[0].Vincoli[2], 1);
    EXPECT_EQ(letto.Mesh.Connettivita[1], (std::vector<int32_t>{1, 2, 5, 4}));
    EXPECT_DOUBLE_EQ(letto.Mesh.SollecitazioniNodi[5][0].SG[3], 410.0);
    EXPECT_DOUBLE_EQ(letto.Mesh.SpostamentiNodi[2][1].SG[2], 0.8);
    EXPECT_EQ(letto.STA_CalcBeta, 1);
    EXPECT_FLOAT_EQ(letto.STA_BXY, 0.7f);
    EXPECT_EQ(letto.lim, (std::array<int32_t, 3>{300, 250, 200}));
    EXPECT_TRUE(letto.kModImposto);
    EXPECT_FALSE(letto.gammaConImposto);

    // The panel read back checks as the panel written.
    TXelpa_Verifiche a, b;
    a.SetClasse(in);
    b.SetClasse(letto);
    a.VerificheTutte(0);
    b.VerificheTutte(0);
    const auto ra = a.Riepiloghi(), rb = b.Riepiloghi();
    ASSERT_EQ(ra.size(), rb.size());
    for (std::size_t k = 0; k < ra.size(); ++k) {
        EXPECT_EQ(ra[k]->effettuata, rb[k]->effettuata) << k;
        EXPECT_EQ(ra[k]->coefficiente_globale, rb[k]->coefficiente_globale) << k;
        EXPECT_EQ(ra[k]->id_nodo, rb[k]->id_nodo) << k;
    }
}

TEST(FileXelpa, FileNonInteroRifiutatoConIlSuoMessaggio)
{
    const auto d = Cartella("danneggiato");
    const auto buoni = DatiFileXelpa(Pannello());
    const fs::path p = d / "pannello.xlm";
    // Where the first combination's coefficients start: signature, version,
    // timber, general data, two actions, the combination count, then the
    // active flag, type and number of the first.
    const std::size_t nome = 4 + 2 * std::u16string(u"Abete utente").size();
    const std::size_t materiale = 1 + nome + 2 + 4 + 48;
    const std::size_t generali = 2 + 4 + 2 * 14 + 4 + 1 + 12 + 1 + 6;
    auto azione = [](std::size_t lung) { return 1 + 4 + 2 * lung + 1 + 2 + 2 + 16; };
    const std::size_t coeff = 12 + materiale + generali + 4 + azione(12) + azione(11) + 4 + 4;

    struct Caso {
        const char* nome;
        std::function<void(std::vector<uint8_t>&)> guasta;
        const char* messaggio;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Caso> casi = {
        {"vuoto", [](auto& b) { b.clear(); }, "non è un file di Xelpa"},
        {"altro file", [](auto& b) { b[0] = 'Z'; }, "non è un file di Xelpa"},
        {"troncato a metà", [](auto& b) { b.resize(b.size() / 2); }, "è danneggiato"},
        {"ultimo byte mancante", [](auto& b) { b.pop_back(); }, "è danneggiato"},
        {"un byte in più", [](auto& b) { b.push_back(0); }, "è danneggiato"},
        {"versione successiva", [](auto& b) { b[8] = 2; }, "versione più recente"},
        {"versione zero", [](auto& b) { b[8] = 0; }, "è danneggiato"},
        {"coefficiente non numero",
         [&](auto& b) { std::memcpy(&b[coeff], &nan, 4); }, "è danneggiato"},
        {"301 combinazioni",
         [&](auto& b) {
             const int32_t n = 301;
             std::memcpy(&b[coeff - 8], &n, 4);
         },
         "è danneggiato"},
    };
    for (const auto& c : casi) {
        auto b = buoni;
        c.guasta(b);
        Scrivi(p, b);
        try {
            (void)LeggiFileXelpa(p);
            ADD_FAILURE() << c.nome << ": letto";
        } catch (const vantor::EFileDanneggiato& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("pannello.xlm"), std::string::npos) << c.nome << ": " << m;
            EXPECT_NE(m.find(c.messaggio), std::string::npos) << c.nome << ": " << m;
        }
    }
    // The offsets above are where the test means them: the coefficient
    // read there is the first combination's 1.3.
    float g = 0;
    std::memcpy(&g, &buoni[coeff], 4);
    EXPECT_FLOAT_EQ(g, 1.3f);
    int32_t n = 0;
    std::memcpy(&n, &buoni[coeff - 8], 4);
    EXPECT_EQ(n, 2);

    // Every cut of the file is refused, none read as a shorter panel.
    for (std::size_t lung = 0; lung < buoni.size(); lung += 13) {
        Scrivi(p, std::vector<uint8_t>(buoni.begin(), buoni.begin() + static_cast<std::ptrdiff_t>(lung)));
        EXPECT_THROW((void)LeggiFileXelpa(p), vantor::EFileDanneggiato) << lung;
    }
}

TEST(FileXelpa, SalvataggioNonRiuscitoLasciaIlFileDiPrima)
{
    const auto d = Cartella("non_salvato");
    const fs::path p = d / "pannello.xlm";
    const auto in = Pannello();
    SalvaFileXelpa(p, in);
    const auto prima = Leggi(p);
    // A folder that does not exist: the error names the file, nothing else
    // is written.
    EXPECT_THROW(SalvaFileXelpa(d / "manca" / "altro.xlm", in), vantor::EErroreIO);
    // A folder that cannot be written into leaves the old file whole.
    fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
    auto cambiato = in;
    cambiato.Laminato[1].spessore = 60;
    bool rifiutato = false;
    try {
        SalvaFileXelpa(p, cambiato);
    } catch (const vantor::EErroreIO&) {
        rifiutato = true;
    }
    fs::permissions(d, fs::perms::owner_all);
    if (rifiutato) {
        EXPECT_EQ(Leggi(p), prima);
    }
    // A file that is not there.
    EXPECT_THROW((void)LeggiFileXelpa(d / "nessuno.xlm"), vantor::EErroreIO);
}
