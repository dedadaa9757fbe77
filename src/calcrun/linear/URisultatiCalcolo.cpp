/*
 * Manages the files that a linear calculation leaves on disk and derives from the model what is
 * needed to present its results. The guard finds files through one search function, used both to
 * move old results aside and to find what a failed run left, so both sets follow the same naming
 * rule. Its life spans the run: it is constructed before the solver writes, Conferma is called on
 * success, and otherwise the destructor restores. The remaining functions are independent of the
 * guard and only read their input.
 */
#include "calcrun/linear/URisultatiCalcolo.h"

#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;

namespace calcrun {

std::vector<fs::path> FileRisultatiCalcolo(const std::string& nomeFileTmp)
{
    std::vector<fs::path> r;
    const fs::path base(nomeFileTmp);
    // A bare file name has an empty parent path, which would fail the directory test below; it
    // stands for the current folder.
    const fs::path cartella = base.parent_path().empty() ? fs::path(".") : base.parent_path();
    const std::string nome = base.filename().string();
    const std::string prefisso = nome + SuffissoCalcolo;
    std::error_code ec;
    if (!fs::is_directory(cartella, ec))
        return r;
    for (const auto& e : fs::directory_iterator(cartella, ec)) {
        if (!e.is_regular_file(ec))
            continue;
        const std::string f = e.path().filename().string();
        // rfind from position 0 can match only at the beginning, so this is a prefix test. For the
        // base casa it takes casa.calcolazione and casa.calcolazioneBuckling but not
        // casa2.calcolazione, while the other names must match whole. Subfolders are not entered,
        // so files already set aside are not found again.
        if (f.rfind(prefisso, 0) == 0 || f == nome + ".inviluppi" || f == nome + ".inviluppiTel" || f == nome + ".iet")
            r.push_back(e.path());
    }
    return r;
}

TSalvaguardiaRisultati::TSalvaguardiaRisultati(std::string nomeFileTmp) : base_(std::move(nomeFileTmp))
{
    const auto file = FileRisultatiCalcolo(base_);
    cartella_ = fs::path(base_ + SuffissoRisultatiPrecedenti);
    std::error_code ec;
    fs::remove_all(cartella_, ec);
    if (file.empty())
        return;
    fs::create_directories(cartella_, ec);
    if (ec)
        throw vantor::EErroreIO("Impossibile creare la cartella \"" + cartella_.string() + "\"");
    for (const auto& f : file) {
        fs::rename(f, cartella_ / f.filename(), ec);
        if (ec) {
            Ripristina();
            throw vantor::EErroreIO("Impossibile mettere da parte il file \"" + f.string() + "\"");
        }
        // A path is recorded only after its move succeeded, so the list names only files that are
        // in the folder.
        salvati_.push_back(f);
    }
}

TSalvaguardiaRisultati::~TSalvaguardiaRisultati()
{
    // Covers every exit without an explicit close, an exception from the run included. Nothing may
    // leave a destructor during unwinding, as that would end the program, hence the empty handler.
    if (!chiuso_) {
        try {
            Ripristina();
        } catch (...) {
        }
    }
}

void TSalvaguardiaRisultati::Conferma()
{
    // Set first, so that the destructor no longer restores.
    chiuso_ = true;
    std::error_code ec;
    fs::remove_all(cartella_, ec);
    salvati_.clear();
}

void TSalvaguardiaRisultati::Ripristina()
{
    chiuso_ = true;
    std::error_code ec;
    // The new run's files go first, because some may have names that the saved set lacks and the
    // renames below would not replace them. This happens even when nothing had been set aside.
    for (const auto& f : FileRisultatiCalcolo(base_))
        fs::remove(f, ec);
    for (const auto& f : salvati_)
        fs::rename(cartella_ / f.filename(), f, ec);
    salvati_.clear();
    fs::remove_all(cartella_, ec);
}

std::vector<int> PianiConFondazioni(const corlin::TSefInput& in)
{
    // Indexed by storey, so duplicates merge and the result comes out sorted: foundations on
    // storeys 2, 0 and 2 give the flags true, false, true and the result 0, 2.
    std::vector<bool> flag;
    auto segna = [&](int nodo) {
        if (nodo < 1 || nodo > in.NumNodi || nodo >= static_cast<int>(in.Nodi.size()))
            return;
        const int p = in.Nodi[static_cast<std::size_t>(nodo)].Piano;
        // Bounds the resize below, so a wild storey number cannot ask for a huge vector; such
        // nodes are ignored.
        if (p < 0 || p > 10000)
            return;
        if (static_cast<std::size_t>(p) >= flag.size())
            flag.resize(static_cast<std::size_t>(p) + 1, false);
        flag[static_cast<std::size_t>(p)] = true;
    };
    // The solver's arrays count from 1 and entry 0 is skipped. The second condition keeps the
    // index inside the vector if the declared count is larger.
    for (int i = 1; i <= in.NumNodi && i < static_cast<int>(in.Nodi.size()); ++i)
        if (in.Nodi[static_cast<std::size_t>(i)].Fondazione || in.Nodi[static_cast<std::size_t>(i)].Plinto != 0)
            segna(i);
    for (int k = 1; k <= in.NumAste && k < static_cast<int>(in.Aste.size()); ++k) {
        const auto& a = in.Aste[static_cast<std::size_t>(k)];
        if (a.Terreno > 0 || a.Fondazione) {
            segna(a.NodoI);
            segna(a.NodoJ);
        }
    }
    for (int g = 1; g <= in.NumPiastre && g < static_cast<int>(in.Piastre.size()); ++g) {
        const auto& p = in.Piastre[static_cast<std::size_t>(g)];
        // One node per mesh element is enough to mark the storey that the element belongs to.
        if (p.Terreno > 0 || p.CodiceElemento == 4)
            for (std::size_t e = 1; e < p.Elementi.size(); ++e)
                segna(p.Elementi[e].Nodi[0]);
    }
    std::vector<int> r;
    for (std::size_t p = 0; p < flag.size(); ++p)
        if (flag[p])
            r.push_back(static_cast<int>(p));
    return r;
}

std::vector<std::pair<std::string, corlin::TOpzioniPlot>> ImmaginiTensioniTerrenoPiano(const std::string& pathArchTmp,
                                                                                       int piano)
{
    using namespace corlin;
    static const std::pair<TTipoVerifica, const char*> tipi[] = {
        {TV_SLV, "invSLV_piano"},           {TV_SLD, "invSLD_piano"},  {TV_SLE_Rara, "invSLER_piano"},
        {TV_SLE_Frequente, "invSLEF_piano"}, {TV_SLE_QuasiPermanente, "invSLEP_piano"},
        {TV_FaseGetto, nullptr},            {TV_SLC, "invSLC_piano"},  {TV_SLO, "invSLO_piano"}};
    std::vector<std::pair<std::string, TOpzioniPlot>> r;
    for (const auto& [tipo, nome] : tipi) {
        TOpzioniPlot o;
        o.Risultato = TRisultatoPlot::TensioniTerreno;
        o.Sorgente = TSorgentePlot::Inviluppo;
        o.Verifica = tipo;
        o.Piano = piano;
        // A null name must be tested before the concatenation, and its entry is still added so
        // that the list keeps one place per kind. The path is joined without a separator: the
        // prefix out_ and storey 2 give out_invSLV_piano2.bmp.
        r.emplace_back(nome ? pathArchTmp + nome + std::to_string(piano) + ".bmp" : std::string(), o);
    }
    return r;
}

std::vector<corlin::TTelaioPlot> TelaiPlot(const nubrel::TInputMovra& m)
{
    std::vector<corlin::TTelaioPlot> out;
    const auto& telai = m.Telai.Dati();
    for (std::size_t i = 0; i < telai.size(); ++i) {
        corlin::TTelaioPlot t;
        // The number is the frame's position in the model, not in the result: if the second of
        // three frames is left out, the names are Telaio 1 and Telaio 3.
        t.Nome = "Telaio " + std::to_string(i + 1);
        for (int f : telai[i])
            if (f >= 1 && f <= m.FiliFissi.numFili()) {
                const auto filo = m.FiliFissi.getFilo(f);
                t.Traccia.push_back({filo.X, filo.Y});
            }
        if (t.Traccia.size() >= 2)
            out.push_back(std::move(t));
    }
    return out;
}

} // namespace calcrun
