// The operating-system helpers the archive relies on: file masks, entry-name
// safety, the freedesktop trash, mask deletion, the settings store and the
// program's decimal separator.
#include "test_archivi_supporto.h"

#include <cstdlib>

#include "platform/vantor/Gestregistro.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor/Varie.h"
#include "platform/vantor/Zip.h"

using namespace test_archivi;

TEST(ArchiviMaschereFile, DosStyleMasks)
{
    struct Caso {
        const char* nome;
        const char* maschera;
        bool esito;
    };
    for (const Caso& c : {Caso{"Archivio.mvq.Campate", "*.Campate", true}, Caso{"Archivio.mvq.Campate2", "*.Campate", false},
                          Caso{"Archivio.mvq.calcolazionePGA", "*.Calcolazione*", true},
                          Caso{"senzapunto", "*.*", true}, Caso{"~lavoro.tmp", "~*.*", true},
                          Caso{"Archivio.mvq", "~*.*", false}, Caso{"Archivio.mvq.Unione12.rtf", "*.Unione*.rtf", true},
                          Caso{"Archivio.mvq.Unione12.dxf", "*.Unione*.rtf", false},
                          Caso{"Archivio.mvq.Preview.bmp", "*.Preview.*", true}, Caso{"kdq_udf.1", "kdq_udf.?", true}}) {
        EXPECT_EQ(vantor::CorrispondeMaschera(c.nome, c.maschera), c.esito) << c.nome << " " << c.maschera;
    }
}

TEST(ArchiviMaschereFile, EntryNamesStayInside)
{
    struct Caso {
        const char* nome;
        const char* atteso; // nullptr: refused
    };
    for (const Caso& c : {Caso{"Archivio.mvq.Modello", "Archivio.mvq.Modello"}, Caso{"Kalder/kdq_udf.1", "Kalder/kdq_udf.1"},
                          Caso{"Kalder\\kdq_udf.1", "Kalder/kdq_udf.1"}, Caso{"./a", "a"}, Caso{"../a", nullptr},
                          Caso{"a/../../b", nullptr}, Caso{"/etc/passwd", nullptr}, Caso{"\\\\server\\x", nullptr},
                          Caso{"C:\\x", nullptr}, Caso{"", nullptr}, Caso{"a/..", nullptr}}) {
        const auto p = vantor::NomeVoceSicuro(c.nome);
        if (c.atteso) {
            EXPECT_EQ(p.value_or("(rifiutato)").generic_string(), c.atteso) << c.nome;
        } else {
            EXPECT_FALSE(p) << c.nome;
        }
    }
}

TEST_F(FixtureArchivi, TrashKeepsWhatItTakes)
{
    const char* vecchio = std::getenv("XDG_DATA_HOME");
    const std::string salvato = vecchio ? vecchio : "";
    ::setenv("XDG_DATA_HOME", (radice / "dati").c_str(), 1);
    const fs::path f = radice / "prog" / "Casa 1.mvq";
    Scrivi(f, "contenuto");
    EXPECT_TRUE(vantor::DeleteFileWithUndo(f, true));
    EXPECT_FALSE(fs::exists(f));
    EXPECT_EQ(Leggi(radice / "dati" / "Trash" / "files" / "Casa 1.mvq"), "contenuto");
    const std::string info = Leggi(radice / "dati" / "Trash" / "info" / "Casa 1.mvq.trashinfo");
    EXPECT_NE(info.find("Path=" + (radice / "prog").string() + "/Casa%201.mvq"), std::string::npos);
    // A second file of the same name does not overwrite the first.
    Scrivi(f, "secondo");
    EXPECT_TRUE(vantor::DeleteFileWithUndo(f, true));
    EXPECT_EQ(Leggi(radice / "dati" / "Trash" / "files" / "Casa 1.mvq.1"), "secondo");

    // Saving over an archive without backup sends the old one to the trash.
    Crea();
    g->SetFlagUsaCestino(true);
    const fs::path casa = NuovoSalvato("Casa.mvq", "vecchio");
    const std::string prima = Leggi(casa);
    ASSERT_TRUE(SalvaSemplice());
    EXPECT_EQ(Leggi(radice / "dati" / "Trash" / "files" / "Casa.mvq"), prima);
    EXPECT_TRUE(fs::exists(casa));
    if (vecchio)
        ::setenv("XDG_DATA_HOME", salvato.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(FixtureArchivi, MasksDeleteFilesOnly)
{
    const fs::path c = radice / "prog";
    for (const char* n : {"A.Unione1.rtf", "A.Unione2.rtf", "A.Unione1.dxf"})
        Scrivi(c / n, "x");
    fs::create_directories(c / "B.Unione3.rtf");
    vantor::KillFile(c / "*.Unione*.rtf", false);
    EXPECT_FALSE(fs::exists(c / "A.Unione1.rtf"));
    EXPECT_FALSE(fs::exists(c / "A.Unione2.rtf"));
    EXPECT_TRUE(fs::exists(c / "A.Unione1.dxf"));
    EXPECT_TRUE(fs::is_directory(c / "B.Unione3.rtf"));
    EXPECT_TRUE(vantor::DeleteFileWithUndo(c / "*.*", false));
    EXPECT_TRUE(fs::is_empty(c));
}

TEST_F(FixtureArchivi, SettingsStoreKeepsRegistryPaths)
{
    const fs::path file = radice / "conf" / "registro.ini";
    {
        vantor::TRegistro r(file);
        EXPECT_EQ(r.Leggi(vantor::TRadiceRegistro::CurrentUser, "\\Software\\Movra", "Percorso"), "");
        r.Scrivi(vantor::TRadiceRegistro::CurrentUser, "\\Software\\Movra", "Percorso", "/opt/movra=1");
        r.Scrivi(vantor::TRadiceRegistro::CurrentUser, "\\Software\\Classes\\.mvq", "", "Archivio Movra");
    }
    vantor::TRegistro r(file);
    EXPECT_EQ(r.Leggi(vantor::TRadiceRegistro::CurrentUser, "Software\\Movra\\", "Percorso"), "/opt/movra=1");
    EXPECT_EQ(r.Leggi(vantor::TRadiceRegistro::CurrentUser, "\\Software\\Classes\\.mvq", ""), "Archivio Movra");
    EXPECT_FALSE(r.Esiste(vantor::TRadiceRegistro::LocalMachine, "\\Software\\Movra", "Percorso"));
    r.Elimina(vantor::TRadiceRegistro::CurrentUser, "\\Software\\Movra", "Percorso");
    EXPECT_EQ(vantor::TRegistro(file).Leggi(vantor::TRadiceRegistro::CurrentUser, "\\Software\\Movra", "Percorso"), "");
}

TEST(ArchiviVarie, DecimalSeparatorIsTheProgramsOwn)
{
    vantor::SettaDecimalSeparator();
    EXPECT_EQ(vantor::DecimalSeparator(), '.');
    vantor::SettaDecimalSeparator_BackUp();
    vantor::SettaDecimalSeparator(',');
    EXPECT_EQ(vantor::DecimalSeparator(), ',');
    vantor::SettaDecimalSeparator_Ripristina();
    EXPECT_EQ(vantor::DecimalSeparator(), '.');
}

TEST(ArchiviVarie, AssociatedProgramIsAReplaceableHook)
{
    std::vector<std::string> aperti;
    auto vecchio = vantor::InstallaApriConProgramma([&](const fs::path& f, bool) {
        aperti.push_back(f.string());
        return true;
    });
    EXPECT_TRUE(vantor::EsegueEditor("/tmp/Relazione.rtf"));
    vantor::InstallaApriConProgramma(std::move(vecchio));
    EXPECT_EQ(aperti, std::vector<std::string>{"/tmp/Relazione.rtf"});
    EXPECT_EQ(vantor::CartellaTemp().back(), '/');
}
