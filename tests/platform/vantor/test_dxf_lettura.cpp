// Damaged DXF files: a clear Italian error with the line, never a crash.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/vantor/DxfLettura.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Dxfreaderd.h"

using namespace vantor;

namespace {

std::string Campione()
{
    TDXFReaderD d;
    d.AddLayer("MURI", 3, "", 0.35f);
    d.AddLinea(0, 0, 10, 0, "MURI");
    std::array<TPointS, 3> p{{{0, 0}, {5, 5}, {10, 0}}};
    d.AddPoly(3, p, 1, "MURI", 1);
    d.AddTesto(1, 1, "Pilastro", "LD", 2, 2, 360, "MURI");
    d.AddEntQuota(0, 0, 0, 10, 0, 5, 0, 3, 1, 1, 2, 0, 0, 0, "MURI", "");
    d.CreaBlocco("B", 0, 0, "MURI");
    d.AddEntBlocco("B", d.AddCerchio(1, 1, 1, "MURI"));
    d.AddBlocco("B", 3, 3);
    return ScriviDxf(d.Disegno());
}

} // namespace

TEST(DxfLettura, FileDanneggiatiDannoUnErroreItaliano)
{
    struct Caso {
        const char* nome;
        std::string testo;
        const char* messaggio;
    } casi[] = {
        {"vuoto", "", "il file è vuoto"},
        {"senza fine", "0\nSECTION\n2\nENTITIES\n", "ENTITIES non chiusa"},
        {"codice non numerico", "0\nSECTION\n2\nENTITIES\n0\nLINE\nx\n1\n", "codice di gruppo non valido"},
        {"reale non valido", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1,5a\n0\nENDSEC\n0\nEOF\n", "valore numerico non valido"},
        {"valore mancante", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10", "valore mancante"},
        {"manca EOF", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n", "manca la fine del file"},
        {"binario", std::string("AutoCAD Binary DXF\r\n\x1a\0", 23), "formato binario"},
        {"sezione errata", "0\nLINE\n0\nEOF\n", "atteso SECTION"},
    };
    for (const auto& c : casi) {
        try {
            LeggiDisegnoDxf(c.testo);
            ADD_FAILURE() << c.nome << ": nessun errore";
        } catch (const EDxfDanneggiato& e) {
            EXPECT_NE(std::string(e.what()).find("File DXF danneggiato"), std::string::npos) << c.nome;
            EXPECT_NE(std::string(e.what()).find(c.messaggio), std::string::npos) << c.nome << ": " << e.what();
            EXPECT_GE(e.Riga(), 1) << c.nome;
        }
    }
}

TEST(DxfLettura, TroncatoInOgniPuntoDaErroreMaiCrash)
{
    const std::string s = Campione();
    ASSERT_NO_THROW(LeggiDisegnoDxf(s));
    for (std::size_t n = 0; n + 1 < s.size(); n += 37)
        EXPECT_THROW(LeggiDisegnoDxf(s.substr(0, n)), EDxfDanneggiato) << "troncato a " << n;
}

TEST(DxfLettura, ByteAlterati)
{
    const std::string s = Campione();
    std::mt19937 gen(12345);
    std::uniform_int_distribution<std::size_t> pos(0, s.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int prova = 0; prova < 300; ++prova) {
        std::string t = s;
        for (int k = 0; k < 4; ++k) t[pos(gen)] = static_cast<char>(byte(gen));
        try {
            LeggiDisegnoDxf(t);
        } catch (const EFileDanneggiato&) {
        }
    }
}

TEST(DxfLettura, UnFileDanneggiatoNonToccaIlDisegnoInMemoria)
{
    const std::string s = Campione();
    auto file = std::filesystem::path(MOVRA_TEST_TMP) / "dxf" / "rotto.dxf";
    std::filesystem::create_directories(file.parent_path());
    {
        std::ofstream f(file, std::ios::binary);
        f << s.substr(0, s.size() / 2);
    }
    TDXFReaderD d;
    d.AddLinea(0, 0, 1, 1, "X");
    EXPECT_FALSE(d.ReadDXF(file.string()));
    EXPECT_NE(d.UltimoErrore().find("File DXF danneggiato"), std::string::npos) << d.UltimoErrore();
    EXPECT_EQ(d.Count(), 1);
    EXPECT_FALSE(d.ReadDXF((file.parent_path() / "non_esiste.dxf").string()));
}

TEST(DxfLettura, PolilineeR12ETestiUnicode)
{
    // A hand-made R12 file: POLYLINE with VERTEX and SEQEND, a text with \U+.
    const std::string r12 = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n"
                            "0\nSECTION\n2\nENTITIES\n"
                            "0\nPOLYLINE\n8\nP\n66\n1\n70\n1\n40\n2.0\n41\n3.0\n"
                            "0\nVERTEX\n8\nP\n10\n0.0\n20\n0.0\n0\nVERTEX\n8\nP\n10\n4.0\n20\n0.0\n"
                            "0\nVERTEX\n8\nP\n10\n4.0\n20\n3.0\n0\nSEQEND\n"
                            "0\nTEXT\n8\nT\n10\n1\n20\n2\n40\n2.5\n1\n\\U+03C3 = 5 \xB0\n0\nENDSEC\n0\nEOF\n";
    auto d = LeggiDisegnoDxf(r12);
    ASSERT_EQ(d.entita.size(), 2u);
    EXPECT_EQ(d.entita[0].tipo, DxfTipo::Polilinea);
    EXPECT_EQ(d.entita[0].punti.size(), 3u);
    EXPECT_TRUE(d.entita[0].chiusa);
    EXPECT_DOUBLE_EQ(d.entita[0].larghezzaIniziale, 2.0);
    EXPECT_DOUBLE_EQ(d.entita[0].larghezzaFinale, 3.0);
    EXPECT_EQ(d.entita[1].testo, "σ = 5 °");
}

TEST(DxfLettura, EntitaSconosciuteRiscritteComeLette)
{
    auto py = std::system("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") == 0;
    // An ELLIPSE of another writer, with reactors and handle of its own file.
    TDXFReaderD d;
    d.AddLinea(0, 0, 1, 1, "0");
    std::string s = ScriviDxf(d.Disegno());
    const std::string ellisse = "0\nELLIPSE\n5\n9999\n102\n{ACAD_REACTORS\n330\n1\n102\n}\n330\n1F\n100\nAcDbEntity\n8\nE\n"
                                "100\nAcDbEllipse\n10\n5.0\n20\n5.0\n30\n0.0\n11\n3.0\n21\n0.0\n31\n0.0\n"
                                "210\n0.0\n220\n0.0\n230\n1.0\n40\n0.5\n41\n0.0\n42\n6.283185307\n";
    auto k = s.find("0\nENDSEC\n0\nSECTION\n2\nOBJECTS");
    ASSERT_NE(k, std::string::npos);
    s.insert(k, ellisse);
    auto letto = LeggiDisegnoDxf(s);
    ASSERT_EQ(letto.entita.size(), 2u);
    EXPECT_EQ(letto.entita[1].tipo, DxfTipo::Altro);
    EXPECT_EQ(letto.entita[1].nomeTipo, "ELLIPSE");
    auto file = std::filesystem::path(MOVRA_TEST_TMP) / "dxf" / "ellisse.dxf";
    std::filesystem::create_directories(file.parent_path());
    SalvaDxf(letto, file);
    auto riletto = CaricaDxf(file);
    ASSERT_EQ(riletto.entita.size(), 2u);
    EXPECT_EQ(riletto.entita[1].nomeTipo, "ELLIPSE");
    EXPECT_EQ(riletto.entita[1].layer, "E");
    if (!py) return;
    std::string comando = "/usr/bin/python3 -c 'import sys,ezdxf; d=ezdxf.readfile(sys.argv[1]); a=d.audit(); "
                          "e=d.modelspace().query(\"ELLIPSE\")[0]; print(len(a.errors), e.dxf.ratio, e.dxf.layer)' " +
                          file.string();
    FILE* f = popen(comando.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[256] = {};
    fgets(buf, sizeof buf, f);
    pclose(f);
    EXPECT_EQ(std::string(buf), "0 0.5 E\n");
}
