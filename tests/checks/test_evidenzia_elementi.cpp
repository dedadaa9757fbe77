// The element in hand of a check run lit in the 3D view: for each family,
// which of the view's elements stand for its record and on which storey.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/URecordTamponamento.h"
#include "checks/run/UEvidenziaElementiVer.h"
#include "checks/view/UFrameVis3D.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;
using F = TTipoFaseVerifica;

namespace {

void Int32In(std::vector<uint8_t>& r, std::size_t off, int32_t v) { std::memcpy(r.data() + off, &v, 4); }

std::vector<TElementoEvidenziatoVer> Elenco(std::initializer_list<std::pair<TTipoElemVisRisultati, int32_t>> l)
{
    std::vector<TElementoEvidenziatoVer> r;
    for (const auto& [t, n] : l)
        r.push_back({t, n});
    return r;
}

} // namespace

// Members by their global numbers on every storey; a node, a raft, a
// balcony, a plinth, a vault on their storey.
TEST(EvidenziaElementi, OgniFamigliaIlSuoElementoDellaVista)
{
    auto campata = std::make_unique<checkdata::TCampata>();
    campata->Aste.SettaLen(3);
    campata->Aste.Id[1].Glob = 14;
    campata->Aste.Id[2].Glob = 15;
    campata->Aste.Id[3].Glob = 0; // no member: not lit
    auto e = EvidenziaElementi(F::FaseVerCampateElev, 0, TRecordElementoVer(campata.get()));
    EXPECT_EQ(e.Piano, -1);
    EXPECT_EQ(e.Elementi, Elenco({{TEVR_Travi, 14}, {TEVR_Travi, 15}}));

    auto colonna = std::make_unique<checkdata::TColonna>();
    colonna->Aste.SettaLen(1);
    colonna->Aste.Id[1].Glob = 7;
    e = EvidenziaElementi(F::FaseVerColonne, 3, TRecordElementoVer(colonna.get()));
    EXPECT_EQ(e.Piano, -1);
    EXPECT_EQ(e.Elementi, Elenco({{TEVR_Pilastri, 7}}));

    auto parete = std::make_unique<checkdata::TParete>();
    parete->Elem.SettaLen(2);
    parete->Elem.Id[1].Glob = 3;
    parete->Elem.Id[2].Glob = 4;
    e = EvidenziaElementi(F::FaseVerPareti, 0, TRecordElementoVer(parete.get()));
    EXPECT_EQ(e.Elementi, Elenco({{TEVR_Pareti, 3}, {TEVR_Pareti, 4}}));

    auto nodo = std::make_unique<checkdata::TNodoStru>();
    nodo->Piano = 2;
    nodo->Nodo = 9;
    nodo->NodoGlob = 31;
    e = EvidenziaElementi(F::FaseVerNodiStru, 0, TRecordElementoVer(nodo.get()));
    EXPECT_EQ(e.Piano, 2);
    EXPECT_EQ(e.Elementi, Elenco({{TEVR_NodiStru, 9}}));

    // Raft 2 of storey 1: the storey byte, then the panel number.
    std::vector<uint8_t> platea(checkdata::TPLatea::Dimensione, 0);
    platea[0] = 1;
    Int32In(platea, 1, 2);
    e = EvidenziaElementi(F::FaseVerPlatee, 0, TRecordElementoVer(&platea));
    EXPECT_EQ(e.Piano, 1);
    EXPECT_EQ(e.Elementi, Elenco({{TEVR_Platee, 2}}));

    // A balcony by the load that carries it.
    checkdata::TBalcone b;
    b.Piano = 3;
    b.NumApp = 5;
    b.NumCar = 12;
    std::vector<uint8_t> balcone(checkdata::TBalcone::Dimensione, 0);
    Int32In(balcone, 1, b.Piano);
    Int32In(balcone, 5, b.NumApp);
    Int32In(balcone, 10, b.NumCar);
    e = EvidenziaElementi(F::FaseVerBalconi, 0, TRecordElementoVer(&balcone));
    EXPECT_EQ(e.Piano, 3);
    EXPECT_EQ(e.Elementi, Elenco({{TEVR_Balconi, 12}}));

    // A plinth by its fixed line: kind, storey byte, fixed line.
    std::vector<uint8_t> plinto(100, 0);
    plinto[1] = 0;
    Int32In(plinto, 2, 6);
    e = EvidenziaElementi(F::FaseVerPlinti, 0, TRecordElementoVer(&plinto));
    EXPECT_EQ(e.Piano, 0);
    EXPECT_EQ(e.Elementi, Elenco({{TEVR_Plinti, 6}}));

    // A floor strip: the panels of its supports.
    std::vector<uint8_t> solaio(16 + 560 * 3, 0);
    Int32In(solaio, 0, 1);
    Int32In(solaio, 12, 3); // three supports, two spans
    Int32In(solaio, 16 + 24, 4);
    Int32In(solaio, 16 + 560 + 24, 5);
    e = EvidenziaElementi(F::FaseVerSolai, 0, TRecordElementoVer(&solaio));
    EXPECT_EQ(e.Piano, 1);
    EXPECT_EQ(e.Elementi, Elenco({{TEVR_Solai, 4}, {TEVR_Solai, 5}}));

    std::vector<uint8_t> volta(33, 0);
    Int32In(volta, 0, 2);
    Int32In(volta, 4, 1);
    e = EvidenziaElementi(F::FaseVolte, 0, TRecordElementoVer(&volta));
    EXPECT_EQ(e.Piano, 2);
    EXPECT_EQ(e.Elementi, Elenco({{TEVR_Volte, 1}}));
}

// Nothing for what the view does not draw or a record that names nothing:
// an arch, an infill, a record too short, a raft of panel 0, a record of
// another family than the phase's.
TEST(EvidenziaElementi, NienteQuandoIlRecordNonNominaElementi)
{
    std::vector<uint8_t> arco(21, 0);
    Int32In(arco, 4, 3);
    EXPECT_TRUE(EvidenziaElementi(F::FaseArchi, 0, TRecordElementoVer(&arco)).Elementi.empty());
    std::vector<uint8_t> tamp(1687, 0);
    EXPECT_TRUE(EvidenziaElementi(F::FaseTamponamenti, 0, TRecordElementoVer(&tamp)).Elementi.empty());
    std::vector<uint8_t> corto(3, 1);
    EXPECT_TRUE(EvidenziaElementi(F::FaseVerPlatee, 0, TRecordElementoVer(&corto)).Elementi.empty());
    EXPECT_TRUE(EvidenziaElementi(F::FaseVolte, 0, TRecordElementoVer(&corto)).Elementi.empty());
    std::vector<uint8_t> platea(checkdata::TPLatea::Dimensione, 0);
    const auto e = EvidenziaElementi(F::FaseVerPlatee, 0, TRecordElementoVer(&platea));
    EXPECT_TRUE(e.Elementi.empty());
    EXPECT_EQ(e.Piano, -1);
    auto campata = std::make_unique<checkdata::TCampata>();
    campata->Aste.SettaLen(1);
    campata->Aste.Id[1].Glob = 2;
    EXPECT_TRUE(EvidenziaElementi(F::FaseVerColonne, 0, TRecordElementoVer(campata.get())).Elementi.empty());
    const std::vector<uint8_t>* nullo = nullptr;
    EXPECT_TRUE(EvidenziaElementi(F::FaseVerPlatee, 0, TRecordElementoVer(nullo)).Elementi.empty());
}

// An infill panel lit as the infill wall the view draws it as: the panel's
// record names the infill wall between its two fixed lines on the storey it
// fills (either order of the lines; a plain wall there or a wall on another
// storey is not it); the record keeps the wall through a rewrite, and a
// record of an older file (zeros there) names nothing.
TEST(EvidenziaElementi, TamponamentoComeIlSuoMuro)
{
    nubrel::TInputMovra m;
    nubrel::TMur w;
    w.X1 = 0, w.Y1 = 0, w.X2 = 500, w.Y2 = 0;
    w.Altezza = 300;
    w.Spessore = 25;
    w.Filo1 = 1, w.Filo2 = 2;
    ASSERT_EQ(m.Muri.Inserisci(2, w, 0, true), 1); // a plain wall on lines 1-2
    w.Filo1 = 2, w.Filo2 = 1;
    w.Tamponamento = 1;
    ASSERT_EQ(m.Muri.Inserisci(2, w, 0, true), 2); // the infill wall, lines 2-1
    w.Filo1 = 3, w.Filo2 = 4;
    ASSERT_EQ(m.Muri.Inserisci(1, w, 0, true), 1); // an infill on storey 1
    EXPECT_EQ(MuroDelTamponamento(m, 1, 2, 2), 2);
    EXPECT_EQ(MuroDelTamponamento(m, 2, 1, 2), 2);
    EXPECT_EQ(MuroDelTamponamento(m, 1, 2, 1), 0);
    EXPECT_EQ(MuroDelTamponamento(m, 3, 4, 1), 1);
    EXPECT_EQ(MuroDelTamponamento(m, 3, 4, 2), 0);
    EXPECT_EQ(MuroDelTamponamento(m, 1, 2, -1), 0);

    TRecordTamponamento t;
    t.Filo1 = 1, t.Filo2 = 2, t.NumGlobale = 7, t.Piano = 2;
    t.PianoMuro = 2, t.NumMuro = 2;
    t.Risultati.resize(MaxRisultatiTamponamento);
    for (auto& r : t.Risultati)
        r.AlfaSismica = 0.25f;
    std::vector<uint8_t> rec(DimRecordTamponamento, 0);
    ScriviRecordTamponamento(t, rec);
    int32_t v = 0;
    std::memcpy(&v, rec.data() + 1630, 4);
    EXPECT_EQ(v, 2);
    std::memcpy(&v, rec.data() + 1634, 4);
    EXPECT_EQ(v, 2);
    auto letto = LeggiRecordTamponamento(rec);
    EXPECT_EQ(letto.PianoMuro, 2);
    EXPECT_EQ(letto.NumMuro, 2);
    EXPECT_EQ(letto.Risultati.size(), MaxRisultatiTamponamento);
    EXPECT_FLOAT_EQ(letto.Risultati.back().AlfaSismica, 0.25f);
    // Rewritten as the infill check does: the wall stays.
    letto.Esito = checkdata::EV_OK;
    std::vector<uint8_t> dopo(DimRecordTamponamento, 0);
    ScriviRecordTamponamento(letto, dopo);
    EXPECT_EQ(LeggiRecordTamponamento(dopo).NumMuro, 2);

    auto e = EvidenziaElementi(F::FaseTamponamenti, 0, TRecordElementoVer(&dopo));
    EXPECT_EQ(e.Piano, 2);
    EXPECT_EQ(e.Elementi, Elenco({{TEVR_Tamponamenti, 2}}));
    // An older record: the same panel without the wall.
    std::memset(dopo.data() + 1630, 0, 8);
    EXPECT_EQ(LeggiRecordTamponamento(dopo).NumMuro, 0);
    e = EvidenziaElementi(F::FaseTamponamenti, 0, TRecordElementoVer(&dopo));
    EXPECT_TRUE(e.Elementi.empty());
    EXPECT_EQ(e.Piano, -1);
    // A record cut short names nothing.
    std::vector<uint8_t> corto(1636, 0);
    Int32In(corto, 1630, 2);
    EXPECT_TRUE(EvidenziaElementi(F::FaseTamponamenti, 0, TRecordElementoVer(&corto)).Elementi.empty());
}
