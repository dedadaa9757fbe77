#include "checks/view/UFrameVis3D.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "checkdata/records/USolaiVerifiche.h"
#include "platform/corlin/Nl_tabelle.h"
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

bool TStatoVis3D::Selezionato(const TElementoScenaVisVer& e, const std::vector<int32_t>& filiTelaio) const
{
    using F = TVisVerSelElem;
    if (e.Piano < 0 || !FamigliaInUso(e.Famiglia))
        return false;
    if (VisPiano && NumPiano >= 0 && e.Piano == NumPiano)
        return true;
    const bool asta = e.Famiglia == F::SelElem_Pilastri || e.Famiglia == F::SelElem_Travi;
    if (asta && NumTel >= 1 && !filiTelaio.empty()) {
        auto nelTelaio = [&filiTelaio](int filo) {
            return std::find(filiTelaio.begin(), filiTelaio.end(), filo) != filiTelaio.end();
        };
        if (e.Famiglia == F::SelElem_Pilastri ? nelTelaio(e.Filo1) || nelTelaio(e.Filo2)
                                              : nelTelaio(e.Filo1) && nelTelaio(e.Filo2))
            return true;
    }
    int32_t numero = 0;
    const bool delPiano = NumPiano >= 0 && e.Piano == NumPiano;
    switch (e.Famiglia) {
    case F::SelElem_Pilastri:
    case F::SelElem_Travi:
    case F::SelElem_Pareti:
        if (delPiano)
            numero = e.Locale;
        else if (NumPiano == -1)
            numero = e.Globale;
        break;
    case F::SelElem_Tamponamenti:
        if (delPiano)
            numero = e.Locale;
        else if (NumPiano == -1)
            numero = e.Num;
        break;
    case F::SelElem_NodiStru: numero = e.Locale; break;
    case F::SelElem_Platee:
    case F::SelElem_Solai:
    case F::SelElem_Volte:
    case F::SelElem_Balconi:
    case F::SelElem_Plinti:
        if (delPiano)
            numero = e.Locale;
        break;
    default: return false;
    }
    if (numero <= 0)
        return false;
    TTipoElemVisRisultati t = TEVR_Nessuno2;
    switch (e.Famiglia) {
    case F::SelElem_Pilastri: t = TEVR_Pilastri; break;
    case F::SelElem_Travi: t = TEVR_Travi; break;
    case F::SelElem_Pareti: t = TEVR_Pareti; break;
    case F::SelElem_Tamponamenti: t = TEVR_Tamponamenti; break;
    case F::SelElem_NodiStru: t = TEVR_NodiStru; break;
    case F::SelElem_Platee: t = TEVR_Platee; break;
    case F::SelElem_Solai: t = TEVR_Solai; break;
    case F::SelElem_Volte: t = TEVR_Volte; break;
    case F::SelElem_Balconi: t = TEVR_Balconi; break;
    case F::SelElem_Plinti: t = TEVR_Plinti; break;
    default: return false;
    }
    const auto& l = Selezionati[static_cast<std::size_t>(t)];
    return std::find(l.begin(), l.end(), numero) != l.end();
}

bool TStatoVis3D::ColoreScena(const TElementoScenaVisVer& e, vantor::TColor& colore) const
{
    if (e.Piano < 0)
        return false;
    if (!FamigliaInUso(e.Famiglia)) {
        colore = fColoreEleNonUsato;
        return true;
    }
    if (!VisPiano || NumPiano < 0)
        return false;
    colore = ColorePianoVis3D;
    return true;
}

bool TStatoVis3D::FamigliaInUso(TVisVerSelElem f) const
{
    using F = TVisVerSelElem;
    switch (f) {
    case F::SelElem_Pilastri:
    case F::SelElem_Travi: return true;
    case F::SelElem_Pareti: return VisPareti;
    case F::SelElem_Platee: return VisPlatee;
    case F::SelElem_Solai: return VisSolai;
    case F::SelElem_Balconi: return VisBalconi;
    case F::SelElem_Plinti:
    case F::SelElem_Pali: return VisPlinti;
    case F::SelElem_Tamponamenti: return VisTamponamenti;
    case F::SelElem_NodiStru: return VisNodiStru;
    case F::SelElem_Volte: return VisVolte;
    default: return false;
    }
}

std::array<bool, NumFamiglieVisVer> TStatoVis3D::FamiglieNascoste() const
{
    std::array<bool, NumFamiglieVisVer> n{};
    for (int k = 0; k < NumFamiglieVisVer; ++k)
        n[static_cast<std::size_t>(k)] = !VisElemNonUsati && !FamigliaInUso(static_cast<TVisVerSelElem>(k));
    return n;
}

const std::vector<TVoceVisioneVis3D>& TabellaVisioneVis3D()
{
    static const std::vector<TVoceVisioneVis3D> t = {
        {"Trave", RgbVisVer(128, 128, 128), false, true},      {"Pilastro", RgbVisVer(128, 128, 128), false, true},
        {"Parete", RgbVisVer(128, 128, 128), true, true},      {"Tamponamento", RgbVisVer(128, 128, 128), true, true},
        {"Platea", RgbVisVer(128, 128, 128), true, true},      {"Solaio", RgbVisVer(128, 128, 128), true, true},
        {"Plinto", RgbVisVer(128, 128, 128), false, true},
    };
    return t;
}

void XPropDefaultVis3D(const TVoceVisioneVis3D& voce, bool& visibile, bool& trasparente, vantor::TColor& colore)
{
    visibile = voce.Visibile;
    trasparente = voce.Trasparente && voce.Nome != "Tamponamento";
    colore = voce.Colore;
}

const std::vector<std::vector<TVoceVisioneVis3D>>& TabelleVisioneVis3D()
{
    static const std::vector<std::vector<TVoceVisioneVis3D>> t = {
        TabellaVisioneVis3D(),
        {
            {"C.A.", RgbVisVer(128, 128, 128), false, true},
            {"Acciaio", RgbVisVer(70, 110, 170), false, true},
            {"Legno", RgbVisVer(160, 110, 60), false, true},
            {"Muratura", RgbVisVer(190, 120, 90), false, true},
        },
    };
    return t;
}

bool XPropDefaultVis3D(int numTabella, int numXProp, bool& visibile, bool& trasparente, vantor::TColor& colore)
{
    const auto& t = TabelleVisioneVis3D();
    if (numTabella < 0 || static_cast<std::size_t>(numTabella) >= t.size() || numXProp < 0 ||
        static_cast<std::size_t>(numXProp) >= t[static_cast<std::size_t>(numTabella)].size())
        return false;
    XPropDefaultVis3D(t[static_cast<std::size_t>(numTabella)][static_cast<std::size_t>(numXProp)], visibile,
                      trasparente, colore);
    return true;
}

TScenaVisVer ScenaMeshSefVis3D(const corlin::TSefInput& s, const TStatoVis3D& st)
{
    TScenaVisVer r;
    auto& sc = r.Scena;
    bool vuota = true;
    auto estendi = [&](const corlin::TPunto3& p) {
        for (std::size_t k = 0; k < 3; ++k) {
            sc.Minimo[k] = vuota ? p[k] : std::min(sc.Minimo[k], p[k]);
            sc.Massimo[k] = vuota ? p[k] : std::max(sc.Massimo[k], p[k]);
        }
        vuota = false;
    };
    const int nNodi = static_cast<int>(s.Nodi.size()) - 1;
    auto punto = [&](int n) -> corlin::TPunto3 {
        const auto& q = s.Nodi[static_cast<std::size_t>(n)];
        return {q.X, q.Y, q.Z};
    };
    for (int n = 1; n <= nNodi; ++n)
        estendi(punto(n));
    auto argb = [](vantor::TColor c) {
        return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    };
    auto linea = [&](const corlin::TPunto3& a, const corlin::TPunto3& b, uint32_t colore, int32_t id) {
        sc.Segmenti.push_back({a, b, colore, 1.5f});
        r.IdSegmenti.push_back(id);
    };
    // The link of a node slaved to a rigid body (master of kind 2).
    auto legame = [&](int n, int32_t id) {
        if (n < 1 || n > nNodi)
            return;
        const int m = s.Nodi[static_cast<std::size_t>(n)].Master;
        if (m <= 0 || m >= static_cast<int>(s.Master.size()) || s.Master[static_cast<std::size_t>(m)].Tipo != 2)
            return;
        const auto& q = s.Master[static_cast<std::size_t>(m)];
        linea(punto(n), {q.X, q.Y, q.Z}, ColoreLegameMeshVis3D, id);
    };
    const bool perEsito = st.VisColVer && st.fTipoIndVer == TTipoIndVer::TTipoIndVer_InputGlob;
    for (std::size_t g = 1; g < s.Aste.size(); ++g) {
        const auto& a = s.Aste[g];
        if (a.NodoI < 1 || a.NodoI > nNodi || a.NodoJ < 1 || a.NodoJ > nNodi)
            continue;
        vantor::TColor c = ColorePianoVis3D;
        if (perEsito)
            c = st.ColoreEsitoVerifica(st.EsitoVerificaElemento(a.Pilastro ? TEVR_Pilastri : TEVR_Travi, a.AstaModello));
        const auto id = static_cast<int32_t>(g);
        linea(punto(a.NodoI), punto(a.NodoJ), argb(c), id);
        legame(a.NodoI, id);
        legame(a.NodoJ, id);
        ++r.Elementi;
    }
    for (std::size_t g = 1; g < s.Piastre.size(); ++g) {
        const auto& pg = s.Piastre[g];
        const auto id = static_cast<int32_t>(g);
        for (std::size_t e = 1; e < pg.Elementi.size(); ++e) {
            const auto& el = pg.Elementi[e];
            const int nv = el.NumVertici();
            bool valido = true;
            for (int c = 0; c < nv; ++c)
                valido = valido && el.Nodi[static_cast<std::size_t>(c)] >= 1 && el.Nodi[static_cast<std::size_t>(c)] <= nNodi;
            if (!valido)
                continue;
            for (int c = 0; c < nv; ++c) {
                const int ni = el.Nodi[static_cast<std::size_t>(c)], nj = el.Nodi[static_cast<std::size_t>((c + 1) % nv)];
                linea(punto(ni), punto(nj), argb(ColorePianoVis3D), id);
                legame(ni, id);
            }
            ++r.Elementi;
        }
    }
    return r;
}

std::vector<TVoceLegendaStadiVis3D> LegendaStadiVis3D(const TStatoVis3D& st)
{
    static_assert(NumStadiLegendaVis3D == corlin::NumStadiNl);
    std::vector<TVoceLegendaStadiVis3D> v;
    if (!st.VisDatiNL)
        return v;
    int y = 2;
    for (int s = 1; s < NumStadiLegendaVis3D; ++s) {
        if (!st.TDatiNLStadi_Presente[static_cast<std::size_t>(s)])
            continue;
        TVoceLegendaStadiVis3D e;
        e.Stadio = s;
        e.X = 2;
        e.Y = y;
        e.Larghezza = 30;
        e.Altezza = 10;
        e.Colore = 0xFF000000u | corlin::FeCalcolo_Nl_Stadi_Dati[s].Colore;
        e.Testo = corlin::FeCalcolo_Nl_Stadi_Dati[s].Descr;
        e.XTesto = e.X + 30;
        e.YTesto = y + 10;
        v.push_back(std::move(e));
        y += 11;
    }
    return v;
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
