#include "checks/view/UFrameVis3D.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "checkdata/USolaiVerifiche.h"
#include "platform/vantor/Controlli.h"

namespace fs = std::filesystem;

namespace checks {

namespace {

bool EsisteRisVer(const std::string& base, const char* suffisso)
{
    std::error_code ec;
    return fs::is_regular_file(base + suffisso, ec);
}

// The record count of an indexed result file, through its record type.
template <class R>
int64_t ContaIndicizzatiRisVer(const std::string& base)
{
    if (checkdata::NomeFileTmp() != fs::path(base))
        checkdata::ImpostaNomeFileTmp(base);
    R::FileApri(false);
    struct TChiudi {
        ~TChiudi() { R::FileChiudi(); }
    } chiudi;
    return std::max<int64_t>(R::FileSize(), 0);
}

} // namespace

const char* SuffissoRisVer(TTipoElemVisRisultati t)
{
    switch (t) {
    case TEVR_Pilastri: return ".Colonne";
    case TEVR_Travi: return ".Campate";
    case TEVR_Solai: return ".SolaiTC";
    case TEVR_Plinti: return ".Plinti";
    case TEVR_Balconi: return ".Balconi";
    case TEVR_Pareti: return ".Pareti";
    case TEVR_Platee: return ".Platee";
    case TEVR_Volte: return ".volte";
    case TEVR_Tamponamenti: return ".Tamponamenti";
    case TEVR_NodiStru: return ".NodiStru";
    default: return "";
    }
}

std::size_t DimensioneRecordRisVer(TTipoElemVisRisultati t)
{
    switch (t) {
    case TEVR_Solai: return checkdata::TSolaiTraveContinua::Dimensione;
    case TEVR_Plinti: return checkdata::plinto::Dimensione;
    case TEVR_Balconi: return checkdata::TBalcone::Dimensione;
    case TEVR_Platee: return checkdata::TPLatea::Dimensione;
    case TEVR_Volte: return 33;
    case TEVR_Tamponamenti: return 1687;
    default: return 0;
    }
}

TTipoElemVisRisultati TipoElemDellaFase(TTipoFaseVerifica fase)
{
    using F = TTipoFaseVerifica;
    switch (fase) {
    case F::FaseVerCampateElev:
    case F::FaseVerCampateFond: return TEVR_Travi;
    case F::FaseVerColonne: return TEVR_Pilastri;
    case F::FaseVerPareti: return TEVR_Pareti;
    case F::FaseVerPlatee: return TEVR_Platee;
    case F::FaseVerSolai: return TEVR_Solai;
    case F::FaseVerBalconi: return TEVR_Balconi;
    case F::FaseVerPlinti: return TEVR_Plinti;
    case F::FaseVerNodiStru:
    case F::FaseGerResPro:
    case F::FaseGerResVer:
    case F::FaseVerNodiEsitoGlob: return TEVR_NodiStru;
    case F::FaseTamponamenti: return TEVR_Tamponamenti;
    case F::FaseVolte: return TEVR_Volte;
    default: return TEVR_Nessuno2;
    }
}

bool FamigliaDelTipo(TTipoElemVisRisultati t, TVisVerSelElem& f)
{
    using S = TVisVerSelElem;
    switch (t) {
    case TEVR_Pilastri: f = S::SelElem_Pilastri; return true;
    case TEVR_Travi: f = S::SelElem_Travi; return true;
    case TEVR_Solai: f = S::SelElem_Solai; return true;
    case TEVR_Plinti: f = S::SelElem_Plinti; return true;
    case TEVR_Balconi: f = S::SelElem_Balconi; return true;
    case TEVR_Pareti: f = S::SelElem_Pareti; return true;
    case TEVR_Platee: f = S::SelElem_Platee; return true;
    case TEVR_Volte: f = S::SelElem_Volte; return true;
    case TEVR_Tamponamenti: f = S::SelElem_Tamponamenti; return true;
    case TEVR_NodiStru: f = S::SelElem_NodiStru; return true;
    default: return false;
    }
}

void TStatoVis3D::AzzeraRisultatiVerifiche(const std::string& base)
{
    fColoreDefault = ColoreDefaultVis3D;
    fColoreEleNonUsato = ColoreEleNonUsatoVis3D;
    for (int k = 0; k < NumTipiElemVisRisultati; ++k) {
        const auto t = static_cast<TTipoElemVisRisultati>(k);
        int64_t n = 0;
        const char* suf = SuffissoRisVer(t);
        if (*suf && EsisteRisVer(base, suf)) {
            switch (t) {
            case TEVR_Pilastri: n = ContaIndicizzatiRisVer<checkdata::TColonna>(base); break;
            case TEVR_Travi: n = ContaIndicizzatiRisVer<checkdata::TCampata>(base); break;
            case TEVR_Pareti: n = ContaIndicizzatiRisVer<checkdata::TParete>(base); break;
            case TEVR_NodiStru: n = ContaIndicizzatiRisVer<checkdata::TNodoStru>(base); break;
            default: {
                std::error_code ec;
                const auto dim = fs::file_size(base + suf, ec);
                n = ec ? 0 : static_cast<int64_t>(dim / DimensioneRecordRisVer(t));
                break;
            }
            }
        }
        RisVer[static_cast<std::size_t>(k)].assign(static_cast<std::size_t>(n) + 1, checkdata::EV_None);
    }
}

void TStatoVis3D::DimensionaRisVer(TTipoElemVisRisultati t, int32_t indexMax)
{
    RisVer[static_cast<std::size_t>(t)].resize(static_cast<std::size_t>(std::max(indexMax, 0)), checkdata::EV_None);
}

void TStatoVis3D::AssegnaRisultatoVerifica(TTipoElemVisRisultati t, int32_t numElem, checkdata::TEsitoVerifica r)
{
    auto& a = RisVer[static_cast<std::size_t>(t)];
    if (a.empty())
        return;
    if (numElem < 0 || static_cast<std::size_t>(numElem) >= a.size())
        vantor::LanciaRangeError(numElem, 0, static_cast<long long>(a.size()) - 1);
    a[static_cast<std::size_t>(numElem)] = r;
}

void TStatoVis3D::AssegnaRisultatoVerifica(TTipoElemVisRisultati t, int32_t numElem, bool superata)
{
    AssegnaRisultatoVerifica(t, numElem, superata ? checkdata::EV_OK : checkdata::EV_KO);
}

void TStatoVis3D::CancellaRisultatiVerifiche()
{
    for (auto& a : RisVer)
        a.clear();
}

checkdata::TEsitoVerifica TStatoVis3D::EsitoVerificaElemento(TTipoElemVisRisultati t, int32_t numElem) const
{
    if (FOnEventEsitoVerifica)
        return FOnEventEsitoVerifica(t, numElem);
    if (t == TEVR_Balconi && numElem < 1) {
        // A balcony numbered negatively is a cantilever of a floor strip.
        t = TEVR_Solai;
        numElem = -numElem;
    }
    switch (t) {
    case TEVR_Nessuno2:
    case TEVR_Nessuno9:
    case TEVR_Archi: return checkdata::EV_None;
    default: break;
    }
    const auto& a = RisVer[static_cast<std::size_t>(t)];
    if (numElem <= 0 || static_cast<std::size_t>(numElem) >= a.size())
        return checkdata::EV_None;
    return a[static_cast<std::size_t>(numElem)];
}

vantor::TColor TStatoVis3D::ColoreEsitoVerifica(checkdata::TEsitoVerifica e) const
{
    switch (e) {
    case checkdata::EV_None: return fColoreDefault;
    case checkdata::EV_OK: return ColoreEsitoOkVis3D;
    case checkdata::EV_OKNOGRAF: return ColoreEsitoOkNoGrafVis3D;
    case checkdata::EV_KO: return ColoreEsitoKoVis3D;
    default: return fColoreEvidenziato;
    }
}

void TStatoVis3D::Disattiva()
{
    for (auto t : {TEVR_Travi, TEVR_Pilastri, TEVR_Pareti, TEVR_Solai, TEVR_Balconi, TEVR_Plinti, TEVR_Tamponamenti})
        Lista(t).clear();
}

void TStatoVis3D::Selez_Telaio(int nTel)
{
    NumTel = nTel;
    NumPiano = -1;
    Disattiva();
}

void TStatoVis3D::Selez_Elementi(int piano, const TDefElemsSelez& elems)
{
    NumTel = -1;
    NumPiano = piano;
    for (int k = 0; k < NumTipiElemVisRisultati; ++k)
        if (k != TEVR_Archi)
            Selezionati[static_cast<std::size_t>(k)].clear();
    for (const auto& e : elems)
        if (e.Tipo != TEVR_Nessuno2 && e.Tipo != TEVR_Nessuno9 && e.Tipo < NumTipiElemVisRisultati)
            Lista(e.Tipo).push_back(e.Num);
}

vantor::TColor TStatoVis3D::ColoreElemento(TVisVerSelElem f, int32_t num) const
{
    if (!VisColVer)
        return fColoreDefault;
    const auto t = static_cast<TTipoElemVisRisultati>(TipoElemVisualizza[static_cast<std::size_t>(f)]);
    return ColoreEsitoVerifica(EsitoVerificaElemento(t, num));
}

void DecodificaSelezioneVis3D(int32_t id, TTipoElemVisRisultati& t, int32_t& num)
{
    struct TIntervallo {
        int32_t da, a;
        bool aIncluso;
        TTipoElemVisRisultati tipo;
    };
    static const TIntervallo intervalli[] = {
        {0, 100000, true, TEVR_Travi},          {100000, 200000, true, TEVR_Pilastri},
        {200000, 300000, false, TEVR_Pareti},   {300000, 400000, true, TEVR_Platee},
        {400000, 500000, true, TEVR_Balconi},   {500000, 600000, true, TEVR_Solai},
        {600000, 700000, true, TEVR_Plinti},    {700000, 800000, true, TEVR_NodiStru},
        {800000, 900000, true, TEVR_Tamponamenti},
    };
    for (const auto& i : intervalli)
        if (id >= i.da && (i.aIncluso ? id <= i.a : id < i.a)) {
            t = i.tipo;
            num = id - i.da;
            return;
        }
    if (id < 0) {
        t = TEVR_Travi;
        num = 0;
        return;
    }
    t = TEVR_Volte;
    num = id - 900000;
}

} // namespace checks
