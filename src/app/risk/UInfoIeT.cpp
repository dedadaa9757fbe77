#include "app/risk/UInfoIeT.h"

#include <filesystem>

namespace app {

namespace {

template <class T>
TTabellaPerTipo<T> PerTipo(const std::vector<std::vector<T>>& righe, const corlin::T_ArTTV& tipi)
{
    TTabellaPerTipo<T> r;
    for (std::size_t i = 0; i < righe.size() && i < tipi.size(); ++i)
        if (tipi[i] < NumTipiVerificaIeT)
            r[tipi[i]] = righe[i];
    return r;
}

} // namespace

corlin::TTabelleMFRC TInfoIeT::Tabelle() const { return {c_mapNm_MFRC, c_names_MFRC, c_mapInd_MFRC, c_arTTV_MFRC}; }

void TInfoIeT::Imposta(const corlin::TTabelleMFRC& t)
{
    c_mapNm_MFRC = t.mapNm;
    c_names_MFRC = t.names;
    c_mapInd_MFRC = t.mapInd;
    c_arTTV_MFRC = t.arTTV;
}

std::string TInfoIeT::FileCombinazione(corlin::TTipoVerifica tipo, int comb) const
{
    if (tipo >= NumTipiVerificaIeT || comb < 1)
        return {};
    const auto& ind = indiceDelTipo[tipo];
    const auto& nomi = fileDelTipo[tipo];
    if (static_cast<std::size_t>(comb) > ind.size())
        return {};
    const int32_t i = ind[static_cast<std::size_t>(comb - 1)];
    if (i < 0 || static_cast<std::size_t>(i) >= nomi.size())
        return {};
    return nomi[static_cast<std::size_t>(i)];
}

TTabellaPerTipo<std::string> dynAr2statAr(const corlin::T_Ar2dStr& righe, const corlin::T_ArTTV& tipi)
{
    return PerTipo(righe, tipi);
}

TTabellaPerTipo<int32_t> dynAr2statAr(const corlin::T_Ar2dI& righe, const corlin::T_ArTTV& tipi)
{
    return PerTipo(righe, tipi);
}

void ScriviInfoIeT(const std::string& nomeFileTmp, const TInfoIeT& info)
{
    corlin::ScriviFileIeT(nomeFileTmp + ".iet", info.Tabelle());
}

bool leggiInfoIeT(const std::string& nomeFileTmp, TInfoIeT& info)
{
    corlin::TTabelleMFRC t;
    if (!corlin::LeggiFileIeT(nomeFileTmp + ".iet", std::filesystem::path(nomeFileTmp).parent_path(), t))
        return false;
    info.Imposta(t);
    AssegnaInfoIeT(info);
    return true;
}

void AssegnaInfoIeT(TInfoIeT& info)
{
    info.fileDelTipo = dynAr2statAr(info.c_mapNm_MFRC, info.c_arTTV_MFRC);
    info.indiceDelTipo = dynAr2statAr(info.c_mapInd_MFRC, info.c_arTTV_MFRC);
}

} // namespace app
