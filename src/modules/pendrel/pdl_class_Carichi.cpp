// The load actions of the floor model's two phases, their names and load
// types, the check types of each phase and the default combination tables.
#include <algorithm>

#include "modules/pendrel/Pdl_Combinazioni.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/vantor/Controlli.h"

namespace pendrel {

int Tpdl_class::GetNumAzioniFisse(int fase, int) const
{
    const int s = SismaPresente() ? 1 : 0, F = NumFrameCarDin(), A = NumCarAgg();
    if (fase == 0)
        return EsercizioInFase0() ? 3 + s + F + A : 2;
    if (fase == 1)
        return EsercizioInFase0() ? 3 + s + F : 3 + s + F + A;
    return 0;
}

int Tpdl_class::GetNumAzioniAggiunte(int fase, int) const
{
    const int servizio = EsercizioInFase0() ? 0 : 1;
    return fase == servizio ? NumCarAgg() : 0;
}

std::vector<std::string> Tpdl_class::GetNomiAzioniFisse(int fase, int) const
{
    std::vector<std::string> n;
    const int s = SismaPresente() ? 1 : 0, F = NumFrameCarDin(), A = NumCarAgg(), U = getNumAzioniUtente(0);
    const bool conAggiunte = 3 + s + A + F + U < 40;
    auto comuni = [&](const char* esercizio) {
        n = {"Permanenti strutturali", "Permanenti non strutturali", esercizio};
        if (s == 1)
            n.push_back(FAzione_sisma.front().Nome);
        for (int f = 1; f <= F; ++f)
            n.push_back("Condizione " + std::to_string(f));
    };
    if (fase == 0 && EsercizioInFase0()) {
        comuni("Esercizio  ");
        if (conAggiunte)
            for (int a = 0; a < A; ++a) {
                const uint8_t k = FCarichiAgg[static_cast<std::size_t>(a)].Tipo;
                const bool proprio = k == 0 || k == 1 || k == 2 || k == 4 || (k >= 7 && k <= 13);
                n.push_back(proprio ? FCarichiAgg[static_cast<std::size_t>(a)].Nome : "Ese " + std::to_string(a + 1));
            }
    } else if (fase == 0) {
        n = {"Permanenti strutturali", "Permanenti non strutturali"};
    } else if (fase == 1) {
        comuni("Carico esercizio  ");
        if (conAggiunte && !EsercizioInFase0())
            for (const auto& c : FCarichiAgg)
                n.push_back(c.Nome);
    }
    return n;
}

uint8_t Tpdl_class::Tipo_da_Dur(uint8_t durata)
{
    switch (durata) {
    case 1: return 9;
    case 2: return 5;
    case 3: return 4;
    case 4: return 2;
    default: return 0;
    }
}

std::vector<uint8_t> Tpdl_class::GetListaTipiAzioni() const
{
    const int s = SismaPresente() ? 1 : 0, F = NumFrameCarDin(), A = NumCarAgg(), U = getNumAzioniUtente(0);
    const bool conAggiunte = 3 + s + A + F + U < 40;
    // The service load's type follows its category (5 + category).
    const auto tipoEsercizio = static_cast<uint8_t>(5 + FDatiGen.CategoriaEsercizio());
    std::vector<uint8_t> l{0, 1, tipoEsercizio};
    if (s == 1)
        l.push_back(18);
    for (int f = 0; f < F; ++f)
        l.push_back(tipoEsercizio);
    if (conAggiunte)
        for (const auto& c : FCarichiAgg)
            l.push_back(Tipo_da_Dur(c.Durata));
    for (int k = 1; k <= U; ++k)
        l.push_back(k < static_cast<int>(FVetTipoCarichiUtenti.size()) ? FVetTipoCarichiUtenti[static_cast<std::size_t>(k)]
                                                                       : uint8_t{0});
    return l;
}

std::vector<int> Tpdl_class::GetTipiVerValidi(int fase, std::vector<std::string>* nomi) const
{
    std::vector<int> t{-1};
    std::vector<std::string> n{""};
    if (FDatiGen.TensioniAmmissibili()) {
        t.push_back(TV_TensioniAmmissibili);
        n.push_back("T.A.");
    } else if (fase == 0 && FTySolaio == 0) {
        t.insert(t.end(), {TV_Slv, TV_SleGetto});
        n.insert(n.end(), {"Slv", "Sle"});
    } else if (fase == 0 || fase == 1) {
        t.insert(t.end(), {TV_Slv, TV_Caratteristica, TV_Frequente, TV_QuasiPermanente});
        n.insert(n.end(), {"Slv", "Sle caratteristica", "Sle frequenti", "Sle quasi permanenti"});
    } else {
        return {};
    }
    if (nomi != nullptr)
        *nomi = n;
    return t;
}

int Tpdl_class::GetNumCombinazioniFisse(int fase, int tipoVer) const
{
    if (fase == 0 && FTySolaio == 0)
        return 1;
    if (fase != 0 && fase != 1)
        return 0;
    switch (tipoVer) {
    case TV_Slv:
    case TV_TensioniAmmissibili: return ContaCombinazioniSLU(SismaPresente(), FCarichiAgg).N + NumFrameCarDin();
    case TV_Caratteristica: return ContaCombinazioniRare(FCarichiAgg).N;
    case TV_Frequente: return ContaCombinazioniFrequenti(FCarichiAgg).N;
    default: return ContaCombinazioniQuasiPerm(FCarichiAgg).N;
    }
}

int Tpdl_class::GetNumCombinazioniAgg(int fase, int tipoVer) const
{
    if (fase == 0 && FTySolaio == 0)
        return 1;
    if (fase != 0 && fase != 1)
        return 0;
    switch (tipoVer) {
    case TV_Slv:
    case TV_TensioniAmmissibili: return ContaCombinazioniSLU(SismaPresente(), FCarichiAgg).M;
    case TV_Caratteristica: return ContaCombinazioniRare(FCarichiAgg).M;
    case TV_Frequente: return ContaCombinazioniFrequenti(FCarichiAgg).M;
    default: return ContaCombinazioniQuasiPerm(FCarichiAgg).M;
    }
}

bool Tpdl_class::GetDatiDefaultCombinazioniCarico(int fase, int tipoVer, TSupp_11_faseDatiCC& dati) const
{
    if (GetNumCombinazioniFisse(fase, tipoVer) == 0)
        return false;
    dati.AzzeraTabella(tipoVer);
    const bool sisma = SismaPresente();
    const int F = NumFrameCarDin();
    // The casting phase's one combination of its two actions, the formwork's
    // own weight (structural) and the wet concrete with the phase's other
    // loads (non-structural): the ultimate one takes them with the floor's
    // unfavourable factors γG1 and γG2, since the sheet and the panels are
    // checked there against design resistances; the deflection's and the
    // allowable stresses' at 1.
    auto singola = [&] {
        const bool ultima = tipoVer == TV_Slv && !FDatiGen.TensioniAmmissibili();
        dati.Coeff(tipoVer, 0, 0, ultima ? FDatiGen.GammaG1() : 1.0f);
        dati.Coeff(tipoVer, 1, 0, ultima ? FDatiGen.GammaG2() : 1.0f);
    };
    auto comeFase1 = [&] {
        const auto& g = FDatiGen;
        switch (tipoVer) {
        case TV_Slv:
        case TV_TensioniAmmissibili: {
            int M = 0, Ff = 0;
            // The generators write table kind 0 or 2; the allowable-stress
            // table takes the ultimate list's vectors.
            TSupp_11_faseDatiCC lavoro;
            GeneraCombinazioniSluRare(sisma, F, FCarichiAgg, lavoro, M, Ff, g.Psi0(), g.GammaQ(), g.GammaG2(),
                                      g.GammaG1(), true, g.Psi2());
            for (int a = 0; a < TSupp_11_faseDatiCC::MaxAzioni; ++a)
                for (int c = 0; c < TSupp_11_faseDatiCC::MaxComb; ++c)
                    dati.Coeff(tipoVer, a, c, lavoro.Coeff(0, a, c));
            // The patterns' combinations follow the fixed ones, each its
            // pattern alone: the pattern's loads are already factored.
            for (int i = 0; i < F; ++i)
                dati.Coeff(tipoVer, 3 + (sisma ? 1 : 0) + i, Ff + i, 1);
            break;
        }
        case TV_Caratteristica: {
            int M = 0, Ff = 0;
            GeneraCombinazioniSluRare(sisma, F, FCarichiAgg, dati, M, Ff, g.Psi0(), 1, 1, 1, false, 0);
            break;
        }
        case TV_Frequente: GeneraCombinazioniFrequenti(sisma, F, FCarichiAgg, dati, g.Psi2(), g.Psi1()); break;
        case TV_QuasiPermanente: GeneraCombinazioniQuasiPermanenti(sisma, F, FCarichiAgg, dati, g.Psi2()); break;
        default: break;
        }
    };
    if (fase == 0) {
        switch (tipoVer) {
        case TV_Slv:
        case TV_TensioniAmmissibili:
            if (FTySolaio == 0)
                singola();
            else
                comeFase1();
            break;
        case TV_SleGetto:
            if (FTySolaio == 0)
                singola();
            break;
        case TV_Caratteristica:
        case TV_Frequente:
        case TV_QuasiPermanente: comeFase1(); break;
        default: break;
        }
    } else if (fase == 1) {
        comeFase1();
    }
    return false;
}

void Tpdl_class::ClearCombinazioni()
{
    for (int t : {TV_Slv, TV_SleGetto, TV_Caratteristica, TV_Frequente, TV_QuasiPermanente, TV_TensioniAmmissibili})
        GetDatiDefaultCombinazioniCarico(0, t, FDatiCC[0]);
    for (int t : {TV_Slv, TV_Caratteristica, TV_Frequente, TV_QuasiPermanente, TV_TensioniAmmissibili})
        GetDatiDefaultCombinazioniCarico(1, t, FDatiCC[1]);
}

checkdata::TDatiCombinazioniSolaio Tpdl_class::GetDatiCombinazioni(int fase) const
{
    checkdata::TDatiCombinazioniSolaio r;
    if (fase != 0 && fase != 1)
        return r;
    const auto& d = FDatiCC[static_cast<std::size_t>(fase)];
    const int nAz = std::min(GetNumAzioniFisse(fase, 0) + getNumAzioniUtente(fase), TSupp_11_faseDatiCC::MaxAzioni);
    for (int t = 0; t < static_cast<int>(r.Tipi.size()); ++t) {
        auto& dt = r.Tipi[static_cast<std::size_t>(t)];
        dt.NumPrime = getNumAzioniUtente(fase);
        dt.NumUtente = t <= 7 ? d.NumCombUtente(t) : 0;
        const int nComb = std::min(GetNumCombinazioniFisse(fase, t) + dt.NumUtente, TSupp_11_faseDatiCC::MaxComb);
        dt.Coeff.assign(static_cast<std::size_t>(nAz), std::vector<float>(static_cast<std::size_t>(nComb), 0.0f));
        for (int a = 0; a < nAz; ++a)
            for (int c = 0; c < nComb; ++c)
                dt.Coeff[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)] = d.Coeff(t, a, c);
    }
    return r;
}

void Tpdl_class::Pulisci_CarichiInputMovra(int numAzioniBase, std::vector<checkdata::TPdl_Carichi_Agg>& carInp)
{
    if (numAzioniBase >= 40)
        carInp.clear();
    else if (numAzioniBase + static_cast<int>(carInp.size()) > 40)
        carInp.resize(static_cast<std::size_t>(40 - numAzioniBase));
}

void Tpdl_class::EsportaCarichiAgg()
{
    if (FCarichiAgg.empty())
        return;
    const int p = EsercizioInFase0() ? 0 : 1;
    FCurrentFase = p;
    auto& d = FDatiCC[static_cast<std::size_t>(p)];
    d.NumAzioniUtente(static_cast<int>(std::min<std::size_t>(FCarichiAgg.size(), 255)));
    for (std::size_t i = 0; i < FCarichiAgg.size() && i < static_cast<std::size_t>(NumAzioniUtentePdl); ++i) {
        const auto& c = FCarichiAgg[i];
        d.NomeAzioneUtente(static_cast<int>(i) + 1, c.Nome.substr(0, 12));
        FCurrentAzioneUt = static_cast<int>(i) + 1;
        for (int m = 0; m < NumAste(); ++m) {
            const auto v = m < static_cast<int>(c.Valori.size()) ? c.Valori[static_cast<std::size_t>(m)]
                                                                 : std::array<float, 2>{};
            SetDatiCaricoRip(m, {v[1], v[0]}, {0, 0});
        }
    }
    for (int t : {TV_Slv, TV_Caratteristica, TV_Frequente, TV_QuasiPermanente})
        d.NumCombUtente(t, GetNumCombinazioniAgg(p, t));
}

void Tpdl_class::CancellaAzioniCarico(const std::array<std::optional<std::vector<bool>>, 2>& azDaCancellare)
{
    auto elimina = [&](int f, int k) {
        for (auto& n : FNodo) {
            auto& c = n.Carichi[static_cast<std::size_t>(f)];
            if (k >= 1 && k <= 9)
                for (int j = k; j < NumAzioniUtentePdl; ++j)
                    c[static_cast<std::size_t>(j - 1)] = c[static_cast<std::size_t>(j)];
            c[NumAzioniUtentePdl - 1] = {};
        }
        if (f == 0 && k >= 1 && k <= 9)
            for (int j = k; j < NumAzioniUtentePdl && j + 1 < static_cast<int>(FVetTipoCarichiUtenti.size()); ++j)
                FVetTipoCarichiUtenti[static_cast<std::size_t>(j)] = FVetTipoCarichiUtenti[static_cast<std::size_t>(j + 1)];
    };
    for (int f = 0; f < 2; ++f) {
        const auto& flag = azDaCancellare[static_cast<std::size_t>(f)];
        if (!flag) {
            for (int k = 20; k >= 1; --k)
                elimina(f, k);
            continue;
        }
        for (int i = static_cast<int>(flag->size()) - 1; i >= 1; --i)
            if ((*flag)[static_cast<std::size_t>(i)])
                elimina(f, i);
    }
}

} // namespace pendrel
