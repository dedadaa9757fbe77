// Rebar schedule: entry layout, round trip, pass order and damaged files.
#include <gtest/gtest.h>

#include <fstream>

#include "CartellaLavoro.h"
#include "checkdata/records/UDistintaFerri.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace checkdata;

namespace distinta_prova {

TDistintaFerri Voce(uint8_t famiglia, uint8_t tipo, int S, int F, int Nv)
{
    TDistintaFerri d;
    d.TipoFerro = famiglia;
    d.NumPerPiano.assign(static_cast<std::size_t>(S + 1), 2);
    d.NumMat = 3;
    d.NumTelaio.assign(static_cast<std::size_t>(S + 1), std::vector<int32_t>(static_cast<std::size_t>(F + 1), 1));
    d.Luce = 512.5f;
    d.Ferro.Num = 4;
    d.Ferro.fi = 16;
    d.Ferro.Nv = static_cast<uint8_t>(Nv);
    for (int i = 0; i <= Nv; ++i)
        d.Ferro.Vertici[static_cast<std::size_t>(i)] = {10.0f * i, -1.0f * i};
    d.Ferro.TipoFerro = tipo;
    d.Ferro.AncFin = 40;
    d.Ferro.AleIni = true;
    d.Ferro.IndiceSez = 77;
    d.Elemento = 3;
    d.Posizione = 12;
    return d;
}

void Uguali(const TDistintaFerri& a, const TDistintaFerri& b)
{
    EXPECT_EQ(a.TipoFerro, b.TipoFerro);
    EXPECT_EQ(a.NumPerPiano, b.NumPerPiano);
    EXPECT_EQ(a.NumMat, b.NumMat);
    EXPECT_EQ(a.NumTelaio, b.NumTelaio);
    EXPECT_EQ(a.Luce, b.Luce);
    EXPECT_EQ(a.Ferro.Nv, b.Ferro.Nv);
    for (int i = 0; i <= a.Ferro.Nv; ++i)
        EXPECT_EQ(a.Ferro.Vertici[static_cast<std::size_t>(i)], b.Ferro.Vertici[static_cast<std::size_t>(i)]);
    EXPECT_EQ(a.Ferro.AncFin, b.Ferro.AncFin);
    EXPECT_EQ(a.Ferro.AleIni, b.Ferro.AleIni);
    EXPECT_EQ(a.Ferro.TipoFerro, b.Ferro.TipoFerro);
    EXPECT_EQ(a.Elemento, b.Elemento);
    EXPECT_EQ(a.Posizione, b.Posizione);
}

class DistintaFerri : public CartellaLavoro {};

TEST_F(DistintaFerri, VociRiletteConDimensioniEOffset)
{
    const auto a = Voce(TDF_LongCampata, TF_DirittoSup, 0, 2, 0);  // 0 storeys: one count
    const auto b = Voce(TDF_StafColonna, TF_Sagomato, 3, 1, 20);   // 21 points
    DistintaFerriApri(TFileDistintaFerri::ModoCrea);
    DistintaFerriAggiungi(a);
    DistintaFerriAggiungi(b);
    DistintaFerriChiudi();
    const int64_t da = DimensioneVoceDistinta(0, 2, 0), db = DimensioneVoceDistinta(3, 1, 20);
    // The fixed part, one storey count, 1 x 3 frame counts, vertex 0, and
    // the element and position.
    EXPECT_EQ(da, 47 + 4 + 12 + 8 + 8);
    EXPECT_EQ(DimensioneVoceDistintaSenzaPosizione(0, 2, 0), 47 + 4 + 12 + 8);
    EXPECT_EQ(Dim(".DistintaFerri"), da + db);
    EXPECT_EQ(Dim(".DistintaFerriRec"), 16);
    EXPECT_EQ(Slot(".DistintaFerriRec", 0), 0);
    EXPECT_EQ(Slot(".DistintaFerriRec", 1), da);

    DistintaFerriApri(0);
    ASSERT_EQ(DistintaFerriConta(), 2);
    TDistintaFerri l;
    l.Ferro.IndiceSez = 5;
    DistintaFerriLeggi(1, l);
    Uguali(l, b);
    EXPECT_EQ(l.Ferro.IndiceSez, 5); // the working value is not stored
    DistintaFerriLeggi(0, l);
    Uguali(l, a);
    EXPECT_THROW(DistintaFerriLeggi(2, l), vantor::ERangeError);
    DistintaFerriChiudi();

    TFerroTravata c;
    c.IndiceSez = 9;
    c.Vertici[20] = {1, 1};
    CopiaFerroTravata(a.Ferro, c);
    EXPECT_EQ(c.IndiceSez, 9);
    EXPECT_EQ(c.Vertici[20], (TPuntoFerro{1, 1}));
    EXPECT_EQ(c.Vertici[0], a.Ferro.Vertici[0]);
    // Empty counts are refused.
    TDistintaFerri vuota = a;
    vuota.NumPerPiano.clear();
    DistintaFerriApri(TFileDistintaFerri::ModoCrea);
    EXPECT_THROW(DistintaFerriAggiungi(vuota), vantor::ERangeError);
    DistintaFerriChiudi();
}

TEST_F(DistintaFerri, OrdineDellePassateEFileDanneggiati)
{
    std::vector<TDistintaFerri> lista{Voce(TDF_VertPlatea, TF_DirittoInf, 1, 1, 1),
                                      Voce(TDF_LongCampata, TF_Sagomato, 1, 1, 1),
                                      Voce(TDF_LongColonna, TF_DirittoSup, 1, 1, 1),
                                      Voce(TDF_OrizParete, TF_Sagomato, 1, 1, 1), // in no pass
                                      Voce(TDF_StafCampata, TF_Sagomato, 1, 1, 1)};
    SalvaDistintaFerri(lista);
    auto v = LeggiDistintaFerri();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].TipoFerro, TDF_LongColonna);
    EXPECT_EQ(v[1].TipoFerro, TDF_LongCampata);
    EXPECT_EQ(v[2].TipoFerro, TDF_StafCampata);
    EXPECT_EQ(v[3].TipoFerro, TDF_VertPlatea);

    // A schedule cut short reads as a damaged file with an Italian message.
    std::filesystem::resize_file(File(".DistintaFerri"), Dim(".DistintaFerri") - 3);
    try {
        LeggiDistintaFerri();
        FAIL();
    } catch (const vantor::EFileDanneggiato& e) {
        EXPECT_NE(std::string(e.what()).find("File danneggiato"), std::string::npos);
    }
    // A vertex count above 20 is refused.
    SalvaDistintaFerri(lista);
    {
        std::fstream f(File(".DistintaFerri"), std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(4 + 4 + 1 + 8 + 4 + 16 + 4 + 4 + 1);
        f.put(static_cast<char>(200));
    }
    EXPECT_THROW(LeggiDistintaFerri(), vantor::EFileDanneggiato);
    // An empty list writes nothing; no schedule reads as empty.
    std::filesystem::remove(File(".DistintaFerri"));
    std::filesystem::remove(File(".DistintaFerriRec"));
    SalvaDistintaFerri({});
    EXPECT_FALSE(std::filesystem::exists(File(".DistintaFerri")));
    EXPECT_TRUE(LeggiDistintaFerri().empty());
}

// A schedule written before the entries kept their element and position:
// the same layout, field by field, without the last two integers. Its
// entries read whole, with element and position 0; an entry whose size is
// neither layout's is damaged.
TEST_F(DistintaFerri, DistintaPrecedenteSenzaPosizioni)
{
    auto scriviVecchia = [](vantor::TFlussoMemoria& s, const TDistintaFerri& d) {
        const int32_t S = static_cast<int32_t>(d.NumPerPiano.size()) - 1;
        const int32_t F = static_cast<int32_t>(d.NumTelaio[0].size()) - 1;
        s.ScriviInteger(S);
        s.ScriviInteger(F);
        s.ScriviByte(d.TipoFerro);
        for (int32_t v : d.NumPerPiano)
            s.ScriviInteger(v);
        s.ScriviInteger(d.NumMat);
        for (const auto& r : d.NumTelaio)
            for (int32_t v : r)
                s.ScriviInteger(v);
        s.ScriviSingle(d.Luce);
        s.ScriviInteger(d.Ferro.Num);
        s.ScriviByte(d.Ferro.fi);
        s.ScriviByte(d.Ferro.Nv);
        for (int i = 0; i <= d.Ferro.Nv; ++i) {
            s.ScriviSingle(d.Ferro.Vertici[static_cast<std::size_t>(i)].x);
            s.ScriviSingle(d.Ferro.Vertici[static_cast<std::size_t>(i)].y);
        }
        s.ScriviByte(d.Ferro.TipoFerro);
        s.ScriviSingle(d.Ferro.SfasaYcm);
        s.ScriviBoolean(d.Ferro.daMAnipolazione);
        s.ScriviSingle(d.Ferro.AncIni);
        s.ScriviSingle(d.Ferro.AncFin);
        s.ScriviBoolean(d.Ferro.AleIni);
        s.ScriviBoolean(d.Ferro.AleFin);
        s.ScriviSingle(d.Ferro.AncAggIni);
        s.ScriviSingle(d.Ferro.AncAggFin);
    };
    auto a = Voce(TDF_OrizParete, TF_DirittoSup, 2, 0, 3);
    auto b = Voce(TDF_LongCampata, TF_Sagomato, 1, 4, 20);
    auto c = Voce(TDF_VertParete, TF_DirittoInf, 0, 0, 1);
    vantor::TFlussoMemoria dati, indice;
    for (const auto* d : {&a, &b, &c}) {
        indice.ScriviInt64(dati.Dimensione());
        scriviVecchia(dati, *d);
    }
    EXPECT_EQ(dati.Dimensione(), DimensioneVoceDistintaSenzaPosizione(2, 0, 3) +
                                     DimensioneVoceDistintaSenzaPosizione(1, 4, 20) +
                                     DimensioneVoceDistintaSenzaPosizione(0, 0, 1));
    dati.SalvaSuFile(File(".DistintaFerri"));
    indice.SalvaSuFile(File(".DistintaFerriRec"));
    const auto v = LeggiDistintaFerri();
    ASSERT_EQ(v.size(), 3u);
    for (auto* d : {&a, &b, &c})
        d->Elemento = d->Posizione = 0;
    Uguali(v[0], a);
    Uguali(v[1], b);
    Uguali(v[2], c);

    // Two bytes more than the older layout and six less than the new one.
    dati.Posiziona(dati.Dimensione());
    dati.ScriviByte(0);
    dati.ScriviByte(0);
    dati.SalvaSuFile(File(".DistintaFerri"));
    try {
        LeggiDistintaFerri();
        FAIL();
    } catch (const vantor::EFileDanneggiato& e) {
        EXPECT_NE(std::string(e.what()).find("voce 2"), std::string::npos) << e.what();
    }
}

} // namespace distinta_prova

// A bar record whose vertex count passes the fixed array is damaged: its
// readers walk the vertices up to Nv, so it is refused, not read as a bar.
TEST(FerroTravataFile, BarraConTroppiVerticiDanneggiata)
{
    checkdata::TFerroTravata f{};
    f.Num = 4;
    f.fi = 14;
    f.Nv = 3;
    vantor::TFlussoMemoria s;
    checkdata::ScriviFerroTravata(s, f);
    {
        vantor::TFlussoMemoria r(s.Dati());
        checkdata::TFerroTravata letto{};
        checkdata::LeggiFerroTravata(r, letto);
        EXPECT_EQ(letto.Nv, 3);
    }
    for (uint8_t nv : {static_cast<uint8_t>(checkdata::TFerroTravata::MaxVertici + 1), uint8_t{255}}) {
        auto dati = s.Dati();
        dati[5] = nv; // Num (4 bytes), fi (1), then Nv
        vantor::TFlussoMemoria r(dati);
        checkdata::TFerroTravata letto{};
        EXPECT_THROW(checkdata::LeggiFerroTravata(r, letto), vantor::EFileDanneggiato) << int(nv);
    }
}
