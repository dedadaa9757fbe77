// The infill file: one record per infill panel of the model, for the infill
// checks to fill.
#include <cmath>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "checks/generation/URecordTamponamento.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Progresso.h"

namespace checks {

using genver::TScritturaAtomica;

std::vector<TRecordTamponamento> PannelliTamponamentoModello(const nubrel::TInputMovra& modello)
{
    std::vector<TRecordTamponamento> pannelli;
    const auto& sdg = modello.DatiGenModello.StrutturaDatiGenerali;
    const int nPiani = sdg.NumPiani;
    const int nTipi = static_cast<int>(sdg.TipiTamponamento.size());
    // A panel stands on the floor of storey s, where its load lies, and
    // fills the height of the storey above: the roof's loads carry none.
    for (int s = 0; s < nPiani && s < nubrel::MaxPiani; ++s) {
        const double z0 = modello.DatiGenModello.getQuotaPiano(s);
        const double z1 = modello.DatiGenModello.getQuotaPiano(s + 1);
        if (!(z1 > z0))
            continue;
        for (int c = 1; c <= modello.Carichi.numElementi(s); ++c) {
            const nubrel::TCarico k = modello.Carichi.getCarico(c, s);
            if (k.TipoTamponamento < 1 || k.TipoTamponamento > nTipi)
                continue;
            const int nFili = modello.FiliFissi.numFili();
            if (k.Filo1 < 1 || k.Filo1 > nFili || k.Filo2 < 1 || k.Filo2 > nFili || k.Filo1 == k.Filo2)
                continue;
            const auto a = modello.FiliFissi.getFilo(k.Filo1), b = modello.FiliFissi.getFilo(k.Filo2);
            if (!(std::hypot(b.X - a.X, b.Y - a.Y) > 0))
                continue;
            TRecordTamponamento t;
            t.Filo1 = k.Filo1;
            t.Filo2 = k.Filo2;
            t.NumGlobale = static_cast<int32_t>(pannelli.size() + 1);
            t.NumCarico = c;
            t.Piano = s + 1;
            t.Tipologia = k.TipoTamponamento;
            // The share of solid wall, as the load's weight takes it.
            t.CoeffPresenza = k.RapportoPieni > 0 && k.RapportoPieni <= 1 ? k.RapportoPieni : 1.0f;
            // Free at its top when no beam or wall closes the panel there.
            t.RegolaParapetto = !SostegnoSuperioreTamponamento(modello, k.Filo1, k.Filo2, s + 1);
            // The wall the views draw it as, on the storey it fills.
            t.NumMuro = MuroDelTamponamento(modello, k.Filo1, k.Filo2, s + 1);
            t.PianoMuro = t.NumMuro > 0 ? s + 1 : 0;
            pannelli.push_back(t);
        }
    }
    return pannelli;
}

void GeneraTamponamenti(nubrel::TInputMovra& modello)
{
    const auto nome = checkdata::NomeFileLavoro(".Tamponamenti");
    if (!FileDaRigenerare(nome))
        return;
    const int nPiani = modello.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    for (int s = 0; s <= nPiani && s <= nubrel::MaxPiani; ++s)
        for (int c = 1; c <= modello.Carichi.numElementi(s); ++c)
            modello.Carichi.settaIndiceVerificheMuro(c, s, 0);
    auto& prog = vantor::progresso();
    prog.SetText("Crea Tamponamenti");
    prog.SetMaximum(nPiani);
    const auto pannelli = PannelliTamponamentoModello(modello);
    TScritturaAtomica f(nome);
    std::vector<uint8_t> rec(DimRecordTamponamento, 0);
    for (const auto& t : pannelli) {
        std::fill(rec.begin(), rec.end(), uint8_t{0});
        ScriviRecordTamponamento(t, rec);
        f.Scrivi(rec.data(), rec.size());
    }
    f.Concludi();
    // Each infill load gets the number of its record once the file is there.
    for (const auto& t : pannelli)
        modello.Carichi.settaIndiceVerificheMuro(t.NumCarico, t.Piano - 1, t.NumGlobale);
    prog.SetValue(nPiani);
}

} // namespace checks
