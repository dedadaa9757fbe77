// The joint model's records on disk and the ".UnioniDiForza" file: every
// record at the size and field offsets the formwork plans read (node 386
// bytes with its storey at byte 2 and its plan position at 13 and 17; joint
// 3,487 with its node at 3, its first column's roll at 16, its kind at 3182
// and its design data index at 3183; design data 55,693 with the plate's
// fields at their offsets after the presence byte), a whole model written
// and read back unchanged, and a file of another version, short or with a
// kind out of range refused with its name. The welded and lapped joints'
// records (155,696 bytes: presence, the designer's 155,214, the bolt count
// and 60 bolts) sit in the count's place where older files keep 0: an older
// file reads the same, a cut or missing record refuses the file and leaves
// the model in memory as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "modules/udf/UDF_FileUnioni.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "support/cartella_prova.h"

using namespace udf;
namespace fs = std::filesystem;

namespace {

template <class R>
std::vector<uint8_t> Byte(const R& r)
{
    vantor::TFlussoMemoria s;
    r.Scrivi(s);
    return s.Dati();
}

template <class T>
T A(const std::vector<uint8_t>& b, std::size_t off)
{
    T v;
    std::memcpy(&v, b.data() + off, sizeof v);
    return v;
}

// A model of two nodes, one member and two joints, one with its steel
// designer record.
void Riempi(TUdf_Dati& d)
{
    TUdf_Dati_Nodo n;
    n.Piano = 3;
    n.x = 120.5f, n.Y = -40, n.z = 310;
    n.Num_NodoGlo = 7;
    n.VetUnioni[4] = {1, UNI_UdfTM_10};
    n.FondiAstaPri1 = 1;
    d.AggiungiNodo(n);
    n = {};
    n.Piano = 2;
    n.z = 0;
    d.AggiungiNodo(n);
    TUdf_Dati_Asta a;
    a.Noi = 2, a.Nof = 1, a.Tip = 1, a.RotAsse = -90, a.ConFi = 12.5f, a.NfSagSb = 3;
    a.NiSoll.p.N = 1500, a.NiSoll.n.M13 = -2.5e5f;
    a.AmpSollEf = true;
    d.AggiungiAsta(a);
    d.NumGruppoUnione = 4;
    d.Unioni.resize(2);
    auto& u = d.Unioni[1];
    u.Pres = true, u.NumNodo = 1, u.NumGruppo = 4, u.EnumUnione = UNI_UdfTM_10, u.IndUnione = 0;
    u.Pilastri[1] = {1, 1, 90, 135, 0};
    u.Travi[4].Num = 1;
    u.FlaHsupD = 8;
    d.UnioniUdf.resize(1);
    d.UnioniUdf[0].Pres = true;
    d.UnioniUdf[0].Dati.SetCaso(5);
    d.UnioniUdf[0].Dati.SetPiastra({300, 400, 0, 20, 1, 100, {{50, 50}, {250, 350}}});
}

} // namespace

TEST(UdfFile, RecordAlleMisureEAiCampiDellaPianta)
{
    TUdf_Dati_Nodo n;
    n.Piano = 4, n.x = 1.5f, n.Y = -2.25f;
    const auto bn = Byte(n);
    ASSERT_EQ(bn.size(), 386u);
    EXPECT_EQ(bn[2], 4);
    EXPECT_EQ(A<float>(bn, 13), 1.5f);
    EXPECT_EQ(A<float>(bn, 17), -2.25f);
    // A free slot is index -1, kind 0: 13 slots of 3 bytes from byte 39.
    EXPECT_EQ(A<int16_t>(bn, 39 + 3 * 12), -1);
    EXPECT_EQ(Byte(TUdf_Dati_Asta{}).size(), 549u);
    EXPECT_EQ(Byte(TUdf_Dati_DatiAste{}).size(), 317u);

    TUdf_Dati_DatiUnioni u;
    u.Pres = true, u.NumNodo = 9, u.EnumUnione = UNI_UdfTM_07, u.IndUnione = 3;
    u.Pilastri[1].Roll = 120;
    const auto bu = Byte(u);
    ASSERT_EQ(bu.size(), 3487u);
    EXPECT_EQ(bu[0], 1);
    EXPECT_EQ(A<int32_t>(bu, 3), 9);
    EXPECT_EQ(A<float>(bu, 16), 120.0f);
    EXPECT_EQ(bu[3182], 7);
    EXPECT_EQ(A<int32_t>(bu, 3183), 3);

    TUdf_Dati_DatiUnioniUdf r;
    r.Pres = true;
    r.Dati.SetCaso(2);
    r.Dati.SetPiastra({300, 400, 100, 24, 1, 50, {{10, 20}, {30, 40}}});
    const auto br = Byte(r);
    ASSERT_EQ(br.size(), 55693u);
    const std::size_t t = 1;
    EXPECT_EQ(br[t + 21], 2);
    EXPECT_EQ(A<int32_t>(br, t + 108), 24);
    EXPECT_EQ(A<int32_t>(br, t + 220), 1);
    EXPECT_EQ(A<int32_t>(br, t + 224), 50);
    EXPECT_EQ(br[t + 24740], 2);
    EXPECT_EQ(A<int32_t>(br, t + 24748), 300);
    EXPECT_EQ(A<int32_t>(br, t + 24752), 400);
    EXPECT_EQ(A<int32_t>(br, t + 24796), 100);
    EXPECT_EQ(A<float>(br, t + 24804 + 8 * 2), 30.0f);
    EXPECT_EQ(A<float>(br, t + 24808 + 8 * 2), 40.0f);
    // More bolts than the record holds are refused, not cut.
    TDatiUdfTM::TPiastra troppi;
    troppi.Bulloni.resize(256);
    EXPECT_THROW(r.Dati.SetPiastra(troppi), vantor::ERangeError);
}

TEST(UdfFile, ScrittoERilettoUguale)
{
    cartella_prova::TCartellaProva c;
    const fs::path f = PercorsoFileUnioni(c.Percorso() / "Archivio");
    TUdf_Dati d;
    Riempi(d);
    ScriviFileUnioni(d, f);
    EXPECT_EQ(VersioneFileUnioniSu(f), 10);
    // Version, header, three counts and their records, the spare int32 and
    // the design data.
    EXPECT_EQ(fs::file_size(f), 4u + 40 + 4 + 2 * 386 + 4 + 549 + 4 + 2 * 3487 + 4 + 4 + 55693);
    const TFileUnioni l = LeggiFileUnioni(f);
    EXPECT_EQ(l.NumGruppoUnione, 4);
    ASSERT_EQ(l.Nodi.size(), 3u);
    EXPECT_EQ(l.Nodi[1], d.Nodi[1]);
    EXPECT_EQ(l.Nodi[2], d.Nodi[2]);
    ASSERT_EQ(l.Aste.size(), 2u);
    EXPECT_EQ(l.Aste[1], d.Aste[1]);
    ASSERT_EQ(l.Unioni.size(), 2u);
    EXPECT_EQ(l.Unioni[0], d.Unioni[0]);
    EXPECT_EQ(l.Unioni[1], d.Unioni[1]);
    ASSERT_EQ(l.UnioniUdf.size(), 1u);
    EXPECT_EQ(l.UnioniUdf[0], d.UnioniUdf[0]);
    EXPECT_EQ(l.UnioniUdf[0].Dati.Piastra().Bulloni.size(), 2u);

    TUdf_Dati e;
    CaricaFileUnioni(e, f);
    EXPECT_EQ(e.NumNodi, 2);
    EXPECT_EQ(e.NumAste, 1);
    EXPECT_EQ(e.NumGruppoUnione, 4);
    EXPECT_EQ(e.PrimaUnione(1), 4);
}

TEST(UdfFile, AltraVersioneCortoODanneggiatoRifiutati)
{
    cartella_prova::TCartellaProva c;
    const fs::path f = PercorsoFileUnioni(c.Percorso() / "Archivio");
    TUdf_Dati d;
    Riempi(d);
    ScriviFileUnioni(d, f);
    std::vector<uint8_t> buono = vantor::CaricaFile(f);
    const auto scrivi = [&](const std::vector<uint8_t>& b) {
        std::ofstream o(f, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    };
    const auto messaggio = [&]() -> std::string {
        try {
            LeggiFileUnioni(f);
        } catch (const vantor::EMovra& e) {
            return e.Messaggio();
        }
        return {};
    };
    struct {
        const char* caso;
        std::function<void(std::vector<uint8_t>&)> guasto;
        bool versione;
    } casi[] = {
        {"versione 9", [](auto& b) { b[0] = 9; }, true},
        {"versione 11", [](auto& b) { b[0] = 11; }, true},
        {"troncato", [](auto& b) { b.resize(b.size() - 100); }, false},
        {"nodi oltre il file", [](auto& b) { b[44] = 200; }, false},
        {"tipo di unione fuori dall'elenco", [](auto& b) { b[4 + 40 + 4 + 2 * 386 + 4 + 549 + 4 + 3487 + 3182] = 200; },
         false},
    };
    for (const auto& k : casi) {
        std::vector<uint8_t> b = buono;
        k.guasto(b);
        scrivi(b);
        if (k.versione) {
            EXPECT_THROW(LeggiFileUnioni(f), vantor::EVersioneFile) << k.caso;
        } else {
            EXPECT_THROW(LeggiFileUnioni(f), vantor::EFileDanneggiato) << k.caso;
        }
        const std::string m = messaggio();
        EXPECT_NE(m.find(f.filename().string()), std::string::npos) << k.caso << ": " << m;
        // Reading never changes the file.
        EXPECT_EQ(vantor::CaricaFile(f), b) << k.caso;
    }
    std::ofstream(f, std::ios::binary | std::ios::trunc).write("\x0a\0", 2);
    EXPECT_THROW(VersioneFileUnioniSu(f), vantor::EFileDanneggiato);
}

namespace {

// A purlin lapped and bolted over a beam at node 2, its designer record
// with a few recognisable bytes and two bolts.
void AggiungiUnioneCE(TUdf_Dati& d)
{
    d.Nodo(2).VetUnioni[1] = {2, UNI_UdfCE_08};
    auto& u = d.Unioni.emplace_back();
    u.Pres = true, u.NumNodo = 2, u.NumGruppo = 5, u.EnumUnione = UNI_UdfCE_08, u.IndUnione = 0;
    u.Travi[1].Num = 1;
    auto& r = d.UnioniUce.emplace_back();
    r.Pres = true;
    r.Dati.assign(TUdf_Dati_DatiUnioniUce::DimensioneDati, 0);
    r.Dati[4] = 4;
    const float a = 12.5f;
    std::memcpy(r.Dati.data() + 60060, &a, 4);
    r.Dati.back() = 0x5a;
    r.DatiOut.NumBull = 2;
    r.DatiOut.Bull[0] = {40, 35};
    r.DatiOut.Bull[1] = {-40, 35};
}

constexpr std::size_t DimFileSenzaCE = 4 + 40 + 4 + 2 * 386 + 4 + 549 + 4 + 2 * 3487 + 4 + 4 + 55693;

} // namespace

TEST(UdfFile, RecordDelleUnioniSaldateOBullonate)
{
    TUdf_Dati d;
    Riempi(d);
    AggiungiUnioneCE(d);
    const auto b = Byte(d.UnioniUce[0]);
    ASSERT_EQ(b.size(), 1u + 155214 + 1 + 60 * 8);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1 + 4], 4);
    EXPECT_EQ(A<float>(b, 1 + 60060), 12.5f);
    EXPECT_EQ(b[155214], 0x5a);
    EXPECT_EQ(b[1 + 155214], 2);
    EXPECT_EQ(A<int32_t>(b, 1 + 155214 + 1 + 8), -40);
    EXPECT_EQ(A<int32_t>(b, 1 + 155214 + 1 + 12), 35);
    // A record shorter than the designer's goes out padded with zeros.
    TUdf_Dati_DatiUnioniUce corto;
    corto.Pres = true;
    corto.Dati = {7, 8};
    const auto bc = Byte(corto);
    ASSERT_EQ(bc.size(), b.size());
    EXPECT_EQ(bc[2], 8);
    EXPECT_EQ(bc[3], 0);
}

TEST(UdfFile, UnioniSaldateOBullonateConservate)
{
    cartella_prova::TCartellaProva c;
    const fs::path f = PercorsoFileUnioni(c.Percorso() / "Archivio");
    TUdf_Dati d;
    Riempi(d);
    AggiungiUnioneCE(d);
    ScriviFileUnioni(d, f);
    EXPECT_EQ(VersioneFileUnioniSu(f), 10);
    EXPECT_EQ(fs::file_size(f), DimFileSenzaCE + 3487 + 155696);
    const std::vector<uint8_t> b = vantor::CaricaFile(f);
    // The count sits where files without them keep 0, the steel-member
    // records follow the welded ones.
    const std::size_t conteggio = 4 + 40 + 4 + 2 * 386 + 4 + 549 + 4 + 3 * 3487;
    EXPECT_EQ(A<int32_t>(b, conteggio), 1);
    EXPECT_EQ(A<int32_t>(b, conteggio + 4 + 155696), 1);
    const TFileUnioni l = LeggiFileUnioni(f);
    ASSERT_EQ(l.UnioniUce.size(), 1u);
    EXPECT_EQ(l.UnioniUce[0], d.UnioniUce[0]);
    ASSERT_EQ(l.Unioni.size(), 3u);
    EXPECT_EQ(l.Unioni[2], d.Unioni[2]);
    EXPECT_EQ(l.UnioniUdf[0], d.UnioniUdf[0]);
    TUdf_Dati e;
    CaricaFileUnioni(e, f);
    ASSERT_EQ(e.UnioniUce.size(), 1u);
    EXPECT_EQ(e.UnioniUce[0], d.UnioniUce[0]);
    EXPECT_EQ(e.Nodo(2).VetUnioni[1].Tipo, UNI_UdfCE_08);
    // Written again from what was read: the same bytes.
    const fs::path g = PercorsoFileUnioni(c.Percorso() / "Copia");
    ScriviFileUnioni(e, g);
    EXPECT_EQ(vantor::CaricaFile(g), b);

    // A record longer than the designer's is refused and the file kept.
    d.UnioniUce[0].Dati.push_back(1);
    EXPECT_THROW(ScriviFileUnioni(d, f), vantor::ERangeError);
    EXPECT_EQ(vantor::CaricaFile(f), b);
}

// A file as the program wrote it before the welded joints were kept, built
// here byte by byte: 0 in the count's place, read with no welded joint.
TEST(UdfFile, FilePrecedenteLettoUguale)
{
    cartella_prova::TCartellaProva c;
    const fs::path f = PercorsoFileUnioni(c.Percorso() / "Archivio");
    TUdf_Dati d;
    Riempi(d);
    vantor::TFlussoMemoria s;
    s.ScriviInteger(10);
    s.ScriviInteger(4);
    s.ScriviZeri(36);
    s.ScriviInteger(2);
    d.Nodo(1).Scrivi(s);
    d.Nodo(2).Scrivi(s);
    s.ScriviInteger(1);
    d.Asta(1).Scrivi(s);
    s.ScriviInteger(2);
    d.Unioni[0].Scrivi(s);
    d.Unioni[1].Scrivi(s);
    s.ScriviInteger(0);
    s.ScriviInteger(1);
    d.UnioniUdf[0].Scrivi(s);
    s.SalvaSuFile(f);
    const TFileUnioni l = LeggiFileUnioni(f);
    EXPECT_TRUE(l.UnioniUce.empty());
    ASSERT_EQ(l.Unioni.size(), 2u);
    EXPECT_EQ(l.Unioni[1], d.Unioni[1]);
    ASSERT_EQ(l.UnioniUdf.size(), 1u);
    EXPECT_EQ(l.UnioniUdf[0], d.UnioniUdf[0]);
    // Our writer gives such a model the very same bytes.
    const fs::path g = PercorsoFileUnioni(c.Percorso() / "Nuovo");
    ScriviFileUnioni(d, g);
    EXPECT_EQ(vantor::CaricaFile(g), vantor::CaricaFile(f));
}

TEST(UdfFile, UnioneSaldataIncompletaRifiutaIlFile)
{
    cartella_prova::TCartellaProva c;
    const fs::path f = PercorsoFileUnioni(c.Percorso() / "Archivio");
    TUdf_Dati d;
    Riempi(d);
    AggiungiUnioneCE(d);
    ScriviFileUnioni(d, f);
    const std::vector<uint8_t> buono = vantor::CaricaFile(f);
    const std::size_t conteggio = 4 + 40 + 4 + 2 * 386 + 4 + 549 + 4 + 3 * 3487;
    const std::size_t bulloni = conteggio + 4 + 1 + 155214;
    const std::size_t indice = conteggio - 3487 + 3183;
    const auto int32 = [](std::vector<uint8_t>& b, std::size_t o, int32_t v) { std::memcpy(b.data() + o, &v, 4); };
    struct {
        const char* caso;
        std::function<void(std::vector<uint8_t>&)> guasto;
        const char* testo;
        bool soloModulo = false; // the formwork plans' reader takes it
    } casi[] = {
        {"troncato nel record", [&](auto& b) { b.resize(conteggio + 4 + 1000); }, "incompleto o danneggiato"},
        {"troncato dopo il record", [&](auto& b) { b.resize(conteggio + 4 + 155696 + 2); }, "incompleto"},
        {"due record annunciati", [&](auto& b) { int32(b, conteggio, 2); }, "incompleto"},
        {"61 bulloni", [&](auto& b) { b[bulloni] = 61; }, "61 bulloni (al massimo 60)"},
        {"unione senza il suo record", [&](auto& b) { int32(b, indice, 1); },
         "l'unione 3 (\"Arcareccio Bullonatura per sovrapposizione\") non ha i suoi dati di progetto", true},
        {"record non presente", [&](auto& b) { b[conteggio + 4] = 0; }, "non ha i suoi dati di progetto", true},
        {"nessun record", [&](auto& b) {
             b.erase(b.begin() + static_cast<std::ptrdiff_t>(conteggio + 4),
                     b.begin() + static_cast<std::ptrdiff_t>(conteggio + 4 + 155696));
             int32(b, conteggio, 0);
         }, "non ha i suoi dati di progetto", true},
    };
    for (const auto& k : casi) {
        std::vector<uint8_t> b = buono;
        k.guasto(b);
        {
            std::ofstream o(f, std::ios::binary | std::ios::trunc);
            o.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        }
        TUdf_Dati e;
        Riempi(e);
        std::string m;
        try {
            CaricaFileUnioni(e, f);
        } catch (const vantor::EFileDanneggiato& x) {
            m = x.Messaggio();
        }
        EXPECT_NE(m.find(k.testo), std::string::npos) << k.caso << ": " << m;
        EXPECT_NE(m.find(f.filename().string()), std::string::npos) << k.caso << ": " << m;
        // Nothing of the model in memory nor of the file is lost.
        EXPECT_EQ(e.NumNodi, 2) << k.caso;
        EXPECT_EQ(e.Unioni.size(), 2u) << k.caso;
        EXPECT_TRUE(e.UnioniUce.empty()) << k.caso;
        EXPECT_EQ(vantor::CaricaFile(f), b) << k.caso;
        if (k.soloModulo) {
            EXPECT_NO_THROW(LeggiFileUnioni(f)) << k.caso;
        } else {
            EXPECT_THROW(LeggiFileUnioni(f), vantor::EFileDanneggiato) << k.caso;
        }
    }
}

// A lapped purlin joint registered by the module reaches the file with its
// record, the overlap plate at its places, and reads back whole.
TEST(UdfFile, UnioneSaldataRegistrataArrivaAlFile)
{
    cartella_prova::TCartellaProva c;
    const fs::path f = PercorsoFileUnioni(c.Percorso() / "Archivio");
    TUdf_Dati d;
    Riempi(d);
    d.Unioni.emplace_back().Pres = true;
    d.Unioni.back().NumNodo = 2;
    d.Uce.Alfa = 30;
    d.Uce.L = 140;
    d.Uce.Fazzoletto = {4, {{{0, 0}, {140, 0}, {140, 65}, {0, 65}}}};
    d.Uce.ZonaNonForabile = {4, {{{10, 5}, {130, 5}, {130, 20}, {10, 20}}}};
    d.AssegnaDatiUnioni(true, UNI_UdfCE_08, 2);
    ASSERT_EQ(d.Unioni[2].IndUnione, 0);
    ScriviFileUnioni(d, f);
    const TFileUnioni l = LeggiFileUnioni(f);
    ASSERT_EQ(l.UnioniUce.size(), 1u);
    const auto& r = l.UnioniUce[0];
    EXPECT_TRUE(r.Pres);
    ASSERT_EQ(r.Dati.size(), 155214u);
    EXPECT_EQ(A<float>(r.Dati, 60060), 30.0f);
    EXPECT_EQ(A<float>(r.Dati, 60104), 140.0f);
    EXPECT_EQ(r.Dati[60108], 4);
    EXPECT_EQ(A<float>(r.Dati, 60109 + 8 * 2), 140.0f);
    EXPECT_EQ(A<float>(r.Dati, 60113 + 8 * 2), 65.0f);
    EXPECT_EQ(r.Dati[60437], 4);
    EXPECT_EQ(A<float>(r.Dati, 60438 + 8 * 3), 10.0f);
    EXPECT_EQ(A<float>(r.Dati, 60442 + 8 * 3), 20.0f);
    EXPECT_EQ(l.Unioni[2].EnumUnione, UNI_UdfCE_08);
}

// The marks beside the joints' file as the joints' window opens: the word of
// dropped joints said once, that of joints to be checked again each time.
TEST(UdfFileUnioni, AvvisoDeiSegniDelleUnioni)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_segni_unioni";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / "Archivio.mvq";
    EXPECT_EQ(udf::AvvisoSegniUnioni(base), "");
    std::ofstream(base.string() + ".UnioniDiForza", std::ios::binary) << std::string("\x0a\0\0\0", 4);
    ASSERT_TRUE(nubrel::SegnaUnioniAnnullate(base));
    const std::string annullate = "Unioni di forza in acciaio eliminate: il modello è stato modificato dopo il loro "
                                  "progetto (aste, nodi, sezioni o dati generali); progettarle di nuovo.";
    EXPECT_EQ(udf::AvvisoSegniUnioni(base), annullate);
    EXPECT_EQ(udf::AvvisoSegniUnioni(base), "");
    ASSERT_TRUE(nubrel::SegnaUnioniDaVerificare(base, nubrel::MotivoUnioniDaVerificareModifica));
    ASSERT_TRUE(nubrel::SegnaUnioniAnnullate(base, "prova"));
    ASSERT_TRUE(nubrel::SegnaUnioniDaVerificare(base, nubrel::MotivoUnioniDaVerificareModifica));
    const std::string daVerificare =
        "Unioni di forza progettate conservate, da verificare di nuovo: carichi o dati delle verifiche modificati";
    EXPECT_EQ(udf::AvvisoSegniUnioni(base),
              "Unioni di forza in acciaio eliminate: prova; progettarle di nuovo.\n" + daVerificare);
    EXPECT_EQ(udf::AvvisoSegniUnioni(base), daVerificare);
    fs::remove_all(dir);
}
