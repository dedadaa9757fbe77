// The municipalities of Lazio and their seismic sub-zones: the table from the
// reference data, the lookups in the model's texts, the choices of the split
// municipalities, and a damaged sub-zone table refused with its row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "modules/sitas/UComuniLazio.h"
#include "platform/vantor/DatiRiferimento.h"
#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;

TEST(ComuniLazio, TabellaDeiComuniEDelleSottozone)
{
    const auto& t = sitas::ComuniLazio();
    // Index 0 holds no municipality, so the loop below starts at 1. The counts expected further
    // down add up to the rest: 40 + 18 + 239 + 46 + 29 undivided and 6 split make 378, so a row
    // with an unknown sub-zone would leave one of them short.
    ASSERT_EQ(t.size(), 379u);  // rows 1 to 378
    std::map<std::string, int> perZona;
    int divisi = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i].Parti.empty())
            ++perZona[t[i].Zona];
        else
            ++divisi;
    }
    // The counts of the regional classification.
    EXPECT_EQ(perZona["1"], 40);
    EXPECT_EQ(perZona["2A"], 18);
    EXPECT_EQ(perZona["2B"], 239);
    EXPECT_EQ(perZona["3A"], 46);
    EXPECT_EQ(perZona["3B"], 29);
    EXPECT_EQ(divisi, 6);
    EXPECT_EQ(t[sitas::CercaComuneEsatto("Amatrice")].Zona, "1");
    EXPECT_EQ(t[sitas::CercaComuneEsatto("Cassino")].Zona, "2A");
    EXPECT_EQ(t[sitas::CercaComuneEsatto("Latina")].Zona, "3A");
    EXPECT_EQ(t[sitas::CercaComuneEsatto("Civitavecchia")].Zona, "3B");
    EXPECT_EQ(t[sitas::CercaComuneEsatto("Sant'Elia Fiumerapido")].Zona, "1");
}

TEST(ComuniLazio, IdentificazioneDalModello)
{
    struct TCaso {
        const char* sito;
        const char* progetto;
        const char* comune;
        const char* zona;
        std::size_t scelte;
    };
    // The site text is tried before the project text: "frazione di Fondi." wins over "Latina",
    // while a site that names two municipalities falls through to "Frosinone". The zone stays
    // empty when the municipality is split, because it then depends on the choice, and when no
    // name is recognised.
    const TCaso casi[] = {
        {"  ROMA  ", "", "Roma", "", 20},
        {"", "Comune di Nepi, provincia di Viterbo", "Nepi", "", 2},
        {"frazione di Fondi.", "Latina", "Fondi", "3B", 0},
        {"tra Sora e Cassino.", "Frosinone", "Frosinone", "2B", 0},  // two names by word: none
        {"tra Sora e Cassino", "", "Sora", "1", 0},                  // a name that ends the text has no blank after it
        {"Nepi centro", "Nepi centro", "Nepi centro", "", 0},         // at the start: no blank before it
        {"L'Aquila", "L'Aquila", "L'Aquila", "", 0},                  // outside Lazio: kept as typed
        {"", "Comune inesistente", "Comune inesistente", "", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.sito) + " / " + c.progetto);
        const auto r = sitas::IdentificaComuneLazio(c.sito, c.progetto);
        EXPECT_EQ(r.Comune, c.comune);
        EXPECT_EQ(r.SottoZona, c.zona);
        EXPECT_EQ(r.Scelte.size(), c.scelte);
    }
    const auto roma = sitas::IdentificaComuneLazio("Roma", "");
    EXPECT_EQ(roma.Scelte.front(), "Roma I");
    EXPECT_EQ(roma.Scelte.back(), "Roma XX - Isola amministrativa");
    EXPECT_EQ(roma.Scelte[12], "Roma XIII");
    // There is no XIV in the list, so from here on a position is no longer the numeral less one:
    // index 12 is XIII, index 13 is XV.
    EXPECT_EQ(roma.Scelte[13], "Roma XV");
    // A typed text longer than the record's field is cut, not replaced.
    EXPECT_EQ(sitas::IdentificaComuneLazio("", std::string(250, 'x')).Comune, std::string(200, 'x'));
}

TEST(ComuniLazio, SottozonaDallaScelta)
{
    struct TCaso {
        const char* comune;
        int scelta;
        const char* attesa;
    };
    const TCaso casi[] = {
        {"Roma", 0, "3A"},  {"Roma", 3, "3A"},   {"Roma", 4, "2B"},  {"Roma", 11, "2B"}, {"Roma", 12, "3A"},
        {"Roma", 18, "3A"}, {"Roma", 19, "3B"},  {"Roma", -1, "??"}, {"Colfelice", 0, "2A"}, {"Colfelice", 1, "2B"},
        {"Colfelice", -1, "2B"}, {"Nepi", 0, "3A"}, {"Nepi", 1, "3B"}, {"Pescorocchiano", 1, "1"},
        {"Pescorocchiano", 0, "2A"}, {"Rieti", 0, "2B"}, {"Rieti", 1, "2A"}, {"Vejano", 0, "3A"},
        {"Vejano", 1, "2B"}, {"Sora", 0, "??"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(sitas::SottoZonaDaScelta(c.comune, c.scelta, "??"), c.attesa) << c.comune << " " << c.scelta;
}

TEST(ComuniLazio, TabellaSottozoneDanneggiata)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "sitas_comuni";
    // Files left by an earlier run must not be read as this run's input.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto comuni = dir / "comuni.csv";
    {
        // The inner block closes the stream, so the text is on disk before it is read. L'Aquila
        // lies in Abruzzo and must not enter the table.
        std::ofstream o(comuni);
        o << "istat_code,name,province,region,lat,lon\n"
             "057059,Rieti,RI,Lazio,42.4,12.8\n060074,Sora,FR,Lazio,41.7,13.6\n066049,L'Aquila,AQ,Abruzzo,42.3,13.4\n";
    }
    struct TCaso {
        const char* righe;
        const char* parola;
    };
    // A null word marks the table that must load; the others give a word the error must contain.
    // Rows are counted from the header, so Sora on the second data row is "riga 3". Rieti may
    // appear twice because its rows name different parts, whereas Sora twice without a part is
    // refused.
    const TCaso casi[] = {
        {"057059,Rieti,Rieti,2B\n057059,Rieti,Rieti - Orientale,2A\n060074,Sora,,1\n", nullptr},
        {"057059,Rieti,,2B\n060074,Sora,,4\n", "riga 3"},
        {"057059,Rieti,,2B\n", "Sora"},
        {"057059,Rieti,,2B\n060074,Sora,,1\n066049,L'Aquila,,1\n", "L'Aquila"},
        {"057059,Rieti,,2B\n060074,Sora,,1\n060074,Sora,,1\n", "due volte"},
        {"057059,Rieti,,2B\n060074,Sora\n", "riga 3"},
    };
    for (const auto& c : casi) {
        const auto zone = dir / "zone.csv";
        {
            std::ofstream o(zone);
            o << "istat_code,name,part,subzone\n" << c.righe;
        }
        if (!c.parola) {
            const auto t = sitas::LeggiComuniLazio(comuni, zone);
            // Row 0 plus Rieti and Sora.
            ASSERT_EQ(t.size(), 3u);
            EXPECT_EQ(t[1].Parti.size(), 2u);
            EXPECT_EQ(t[2].Zona, "1");
            continue;
        }
        try {
            sitas::LeggiComuniLazio(comuni, zone);
            // Reached only when a damaged table is accepted without an exception.
            ADD_FAILURE() << "letta: " << c.righe;
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_NE(std::string(e.what()).find(c.parola), std::string::npos) << e.what();
        }
    }
}
