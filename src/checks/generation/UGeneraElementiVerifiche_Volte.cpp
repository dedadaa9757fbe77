// The vault file: the vault records with their two supporting walls.
#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Progresso.h"

namespace checks {

using genver::TScritturaAtomica;

namespace {

void gvScriviI32(uint8_t* p, int32_t v) { std::memcpy(p, &v, 4); }

} // namespace

bool SezioneVolta(const nubrel::TInputMovra& modello, int piano, int num, int& muro1, int& muro2)
{
    muro1 = muro2 = 0;
    const auto v = modello.Volte.getMaglia(num, piano);
    if (v.NumVertici != 4)
        return false;
    auto lato = [&](int i) {
        const int a = v.Vertici[1 + (i % 4)], b = v.Vertici[1 + ((i + 1) % 4)];
        return modello.Muri.getNumMuroFF(a, b, piano);
    };
    for (int i = 0; i < 2; ++i) {
        const int m1 = lato(i), m2 = lato(i + 2);
        if (m1 > 0 && m2 > 0) {
            muro1 = m1;
            muro2 = m2;
            return true;
        }
    }
    return false;
}

void GeneraVolte(nubrel::TInputMovra& modello)
{
    const auto nome = checkdata::NomeFileLavoro(".volte");
    if (!FileDaRigenerare(nome))
        return;
    auto& prog = vantor::progresso();
    const int nPiani = modello.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    prog.SetText("Crea Volte");
    prog.SetMaximum(nPiani);
    TScritturaAtomica f(nome);
    std::array<uint8_t, DimRecordVolta> rec{};
    int n = 0;
    std::vector<std::pair<nubrel::TPianoNum, int>> numeri;
    for (int s = 0; s <= nPiani && s <= nubrel::MaxPiani; ++s) {
        prog.SetValue(s);
        vantor::ElaboraMessaggi();
        for (int c = 1; c <= modello.Volte.numElementi(s); ++c) {
            int m1 = 0, m2 = 0;
            if (!SezioneVolta(modello, s, c, m1, m2))
                continue;
            const auto w1 = modello.Muri.getMuro(m1, s), w2 = modello.Muri.getMuro(m2, s);
            rec.fill(0);
            gvScriviI32(&rec[0], s);
            gvScriviI32(&rec[4], c);
            gvScriviI32(&rec[8], m1);
            gvScriviI32(&rec[12], m2);
            gvScriviI32(&rec[16], w1.Filo1);
            gvScriviI32(&rec[20], w1.Filo2);
            gvScriviI32(&rec[24], w2.Filo1);
            gvScriviI32(&rec[28], w2.Filo2);
            f.Scrivi(rec.data(), rec.size());
            numeri.push_back({{s, c}, ++n});
        }
    }
    f.Concludi();
    // The vaults get their numbers once the file that holds them is there.
    for (const auto& [pn, k] : numeri)
        modello.Volte.setNumPlat(pn.Num, pn.Piano, k);
}

} // namespace checks
