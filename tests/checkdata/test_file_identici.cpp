// The check files are written byte for byte as before the file layer was
// made faster: a fixed set of span and column records (concrete records of
// mostly zero result blocks, steel records with payloads outside the record,
// records written out of order, rewritten in place, written without their
// results) is written and the files' bytes compared with checksums taken
// with the earlier stdio-based layer. The records also read back as written.
#include "CartellaLavoro.h"

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace checkdata;

namespace {
// FNV-1a, 64 bits, over the whole file.
uint64_t Impronta(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    const std::vector<char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    uint64_t h = 1469598103934665603ull;
    for (char c : b) {
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::unique_ptr<TCampata> Campata(int k)
{
    auto c = std::make_unique<TCampata>();
    c->Piano = static_cast<uint8_t>(1 + k % 7);
    c->Telaio = static_cast<int16_t>(k - 3);
    c->Forma = u'R';
    c->Luce = 300.0f + 17.25f * k;
    c->Ni = 10 + k;
    c->Nf = 11 + k;
    c->Pi = {float(k), 2.5f, 300.0f};
    c->Pf = {float(k) + 400.0f, 2.5f, 300.0f};
    c->Aste.SettaLen(1 + k % 3);
    for (int i = 1; i <= c->Aste.Conta(); ++i) {
        c->Aste.Id[i] = {100 * k + i, c->Piano, i};
        c->Aste.Luci[i] = 133.0f * i;
        c->Aste.NSez[i] = 9;
    }
    c->PGALamda_Slv.Azzera();
    c->Mensola = k % 4 == 0;
    c->EsitoVerifica = EV_OK;
    c->Mater = MatCA;
    // A few values spread over the result blocks, the rest zero as after
    // generation.
    auto& n = c->Mat_CA.Norm;
    n.Set<float>(TCampata_Mat_CA::MomResEstrmiTrave, 12.5f * k);
    n.Set<uint8_t>(TCampata_Mat_CA::TraAcc, static_cast<uint8_t>(k & 1));
    n.Set<int32_t>(static_cast<std::size_t>(4096 * (k % 60) + 7), k + 1);
    n.Set<int32_t>(TCampata_Mat_CA::Dimensione - 4, 0x01020304 * (k % 3));
    return c;
}

std::unique_ptr<TColonna> Colonna(int k)
{
    auto c = std::make_unique<TColonna>();
    c->Filo = 5 + k;
    c->Piano = 1 + k % 4;
    c->Forma = u'R';
    c->Luce = 310.0f;
    c->Aste.SettaLen(1);
    c->Aste.Id[1] = {k + 1, c->Piano, 1};
    c->Mater = MatCA;
    c->Mat_CA.Dati.Set<int32_t>(static_cast<std::size_t>(1000 * k + 3), 7 * k + 1);
    return c;
}

void PreparaAcciaio(TCampataColonnaMeSlu& b, uint8_t nSez)
{
    b.Eseguita = true;
    b.Geom.Sez.resize(nSez);
    b.Az.StatiSez.resize(nSez);
    b.Input.SetTipoAstaTravata(4);
    b.Output.SetNumVerificheFallite(1);
    b.Range.SetCella(0, {1, 2, 3});
}
} // namespace

using FileIdentici = CartellaLavoro;

TEST_F(FileIdentici, CampateEColonneComePrima)
{
    TCampata::FileApri(true);
    // Out of order, with a gap left at record 12.
    for (int k : {0, 1, 2, 5, 4, 3, 6, 7, 8, 9, 10, 11, 13, 14})
        Campata(k)->FileWrite(k);
    auto acc = Campata(20);
    acc->Mater = MatAcciaio;
    PreparaAcciaio(acc->Mat_ME.Slu, 3);
    PreparaAcciaio(acc->Mat_ME.Sld, 3);
    acc->FileWrite(15);
    // Rewrites in place: a result changed, the head only, the steel payload.
    auto r = Campata(3);
    r->Mat_CA.Norm.Set<float>(100, 9.75f);
    r->FileWrite(3);
    auto t = Campata(5);
    t->Travata = 42;
    t->FileWrite(5, true);
    acc->Mat_ME.Sld.Output.SetNumVerificheFallite(0);
    acc->FileWrite(15);
    Campata(16)->FileWrite(16, true);
    TCampata::FileChiudi();

    TColonna::FileApri(true);
    for (int k = 0; k < 6; ++k)
        Colonna(k)->FileWrite(k);
    Colonna(9)->FileWrite(2);
    TColonna::FileChiudi();

    EXPECT_EQ(std::filesystem::file_size(File(".Campate")), 4398559u);
    EXPECT_EQ(Impronta(File(".Campate")), 0xa231909d4ab09880ull);
    EXPECT_EQ(std::filesystem::file_size(File(".Colonne")), 185566u);
    EXPECT_EQ(Impronta(File(".Colonne")), 0x33c3cdeeaa6e8b32ull);

    // And they read back as written.
    TCampata::FileApri(false);
    auto l = std::make_unique<TCampata>();
    for (int k : {0, 7, 14}) {
        l->FileRead(k);
        EXPECT_EQ(l->Mat_CA.Norm, Campata(k)->Mat_CA.Norm) << k;
        EXPECT_EQ(l->Aste, Campata(k)->Aste) << k;
    }
    l->FileRead(3);
    EXPECT_EQ(l->Mat_CA.Norm, r->Mat_CA.Norm);
    l->FileRead(5);
    EXPECT_EQ(l->Travata, 42);
    EXPECT_EQ(l->Mat_CA.Norm, Campata(5)->Mat_CA.Norm);
    l->FileRead(15);
    EXPECT_EQ(l->Mat_ME.Sld.Output.NumVerificheFallite(), 0);
    EXPECT_EQ(l->Mat_ME.Slu.Geom.NumSez(), 3);
    TCampata::FileChiudi();
}
