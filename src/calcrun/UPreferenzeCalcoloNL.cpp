#include "calcrun/UPreferenzeCalcoloNL.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace calcrun {

namespace {

constexpr char Firma[4] = {'M', 'V', 'N', 'L'};
constexpr uint16_t Versione = 1;

std::runtime_error Danneggiato(const std::filesystem::path& file)
{
    return std::runtime_error("Il file delle preferenze di calcolo non lineare \"" + file.string() +
                              "\" è danneggiato");
}

class Scrittore {
public:
    template <class T> void operator()(const T& v)
    {
        const auto* p = reinterpret_cast<const char*>(&v);
        buf.insert(buf.end(), p, p + sizeof(T));
    }
    std::string buf;
};

class Lettore {
public:
    Lettore(const std::string& b, const std::filesystem::path& f) : buf_(b), file_(f) {}
    template <class T> T Leggi()
    {
        if (buf_.size() - pos_ < sizeof(T))
            throw Danneggiato(file_);
        T v;
        std::memcpy(&v, buf_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    bool Booleano()
    {
        const auto b = Leggi<uint8_t>();
        if (b > 1)
            throw Danneggiato(file_);
        return b == 1;
    }
    double Positivo()
    {
        const auto v = Leggi<double>();
        if (!std::isfinite(v) || v <= 0)
            throw Danneggiato(file_);
        return v;
    }
    std::size_t Restanti() const { return buf_.size() - pos_; }

private:
    const std::string& buf_;
    std::filesystem::path file_;
    std::size_t pos_ = 0;
};

} // namespace

std::vector<corlin::TDirAnalisiNL> TPGA_PreferenzeCalcoloNL::AnalisiPredefinite()
{
    std::vector<corlin::TDirAnalisiNL> v;
    for (int profilo : {0, 1})
        for (bool x : {true, false})
            for (int segno : {1, -1})
                for (int ecc : {1, -1})
                    v.push_back(corlin::DirAnalisiNL(profilo, x, segno, ecc, 0));
    return v;
}

std::vector<corlin::TDirAnalisiNL> TPGA_PreferenzeCalcoloNL::Esegui(vantor::TNormativa) const
{
    // Every code that admits a pushover asks for the same two pattern groups;
    // the code does not change the set.
    std::vector<corlin::TDirAnalisiNL> v;
    std::array<bool, corlin::NumDirAnalisiNL> vista{};
    for (auto d : Analisi)
        if (corlin::DirAnalisiNLValida(d) && !vista[d]) {
            vista[d] = true;
            v.push_back(d);
        }
    return v.empty() ? AnalisiPredefinite() : v;
}

TPGA_PreferenzeCalcoloNL LeggiPreferenzeCalcoloNL(const std::filesystem::path& file)
{
    TPGA_PreferenzeCalcoloNL p;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return p;
    std::ifstream f(file, std::ios::binary);
    if (!f)
        throw std::runtime_error("Impossibile leggere il file delle preferenze di calcolo non lineare \"" +
                                 file.string() + "\"");
    const std::string buf{std::istreambuf_iterator<char>(f), {}};
    Lettore r(buf, file);
    for (char c : Firma)
        if (r.Leggi<char>() != c)
            throw Danneggiato(file);
    const auto versione = r.Leggi<uint16_t>();
    if (versione == 0)
        throw Danneggiato(file);
    if (versione > Versione)
        throw std::runtime_error("Il file delle preferenze di calcolo non lineare \"" + file.string() +
                                 "\" è di una versione più recente del programma");
    const auto n = r.Leggi<uint16_t>();
    if (n > corlin::NumDirAnalisiNL || n > r.Restanti())
        throw Danneggiato(file);
    p.Analisi.clear();
    for (int i = 0; i < n; ++i) {
        const auto d = r.Leggi<uint8_t>();
        if (!corlin::DirAnalisiNLValida(d))
            throw Danneggiato(file);
        p.Analisi.push_back(corlin::TDirAnalisiNL(d));
    }
    p.VerificaNodiNL = r.Booleano();
    p.ScalaForzaRiferimento = r.Leggi<uint8_t>();
    p.SistemaMatriciNL = r.Leggi<uint8_t>();
    p.ArrestoDecadimentoTaglio = r.Booleano();
    p.PercDecadimentoTaglio = r.Leggi<uint8_t>();
    p.UsaPassoSpostamento = r.Leggi<uint8_t>();
    p.PassoSpostamento = r.Leggi<float>();
    p.CalcolaIrregolaritaPianta = r.Booleano();
    p.PercentualeOrtogonale = r.Leggi<uint8_t>();
    p.TrasformazionePilastriNL = r.Booleano();
    p.TrasformazioneTraviNL = r.Booleano();
    p.ConfinamentoStaffeNL = r.Booleano();
    p.ApplicaRinforziNL = r.Booleano();
    p.ConfinamentoRinforziNL = r.Booleano();
    p.FormulaCernieraNL = r.Leggi<uint8_t>();
    p.DimensioneFibra = r.Positivo();
    p.DimensioneFibraLunghi = r.Positivo();
    p.TipoPuntoControllo = r.Leggi<uint8_t>();
    p.PianoControllo = r.Leggi<int32_t>();
    p.NodoControllo = r.Leggi<int32_t>();
    for (auto& b : p.VerificaStati)
        b = r.Booleano();
    for (auto& b : p.RicercaPGA)
        b = r.Booleano();
    p.PGAInizio = r.Positivo();
    p.PGAFine = r.Positivo();
    p.PGAPasso = r.Positivo();
    for (auto& t : p.TRDomanda)
        t = r.Positivo();
    // Values that would make the run loop without end or divide by zero.
    if (p.SistemaMatriciNL > 2 || p.PercDecadimentoTaglio > 100 || p.UsaPassoSpostamento > 1 ||
        !std::isfinite(p.PassoSpostamento) || p.PassoSpostamento <= 0 || p.PercentualeOrtogonale > 100 ||
        p.TipoPuntoControllo > 3 || p.PGAFine < p.PGAInizio)
        throw Danneggiato(file);
    return p;
}

void ScriviPreferenzeCalcoloNL(const std::filesystem::path& file, const TPGA_PreferenzeCalcoloNL& p)
{
    Scrittore w;
    for (char c : Firma)
        w(c);
    w(Versione);
    const auto analisi = p.Esegui(vantor::TNormativa::DM2018);
    const bool scelte = !p.Analisi.empty();
    w(uint16_t(scelte ? analisi.size() : 0));
    if (scelte)
        for (auto d : analisi)
            w(uint8_t(d));
    w(uint8_t(p.VerificaNodiNL));
    w(p.ScalaForzaRiferimento);
    w(p.SistemaMatriciNL);
    w(uint8_t(p.ArrestoDecadimentoTaglio));
    w(p.PercDecadimentoTaglio);
    w(p.UsaPassoSpostamento);
    w(p.PassoSpostamento);
    w(uint8_t(p.CalcolaIrregolaritaPianta));
    w(p.PercentualeOrtogonale);
    w(uint8_t(p.TrasformazionePilastriNL));
    w(uint8_t(p.TrasformazioneTraviNL));
    w(uint8_t(p.ConfinamentoStaffeNL));
    w(uint8_t(p.ApplicaRinforziNL));
    w(uint8_t(p.ConfinamentoRinforziNL));
    w(p.FormulaCernieraNL);
    w(p.DimensioneFibra);
    w(p.DimensioneFibraLunghi);
    w(p.TipoPuntoControllo);
    w(int32_t(p.PianoControllo));
    w(int32_t(p.NodoControllo));
    for (bool b : p.VerificaStati)
        w(uint8_t(b));
    for (bool b : p.RicercaPGA)
        w(uint8_t(b));
    w(p.PGAInizio);
    w(p.PGAFine);
    w(p.PGAPasso);
    for (double t : p.TRDomanda)
        w(t);

    auto tmp = file;
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(w.buf.data(), std::streamsize(w.buf.size()));
        f.close();
        if (!f) {
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            throw std::runtime_error("Impossibile scrivere il file delle preferenze di calcolo non lineare \"" +
                                     file.string() + "\"");
        }
    }
    std::filesystem::rename(tmp, file);
}

} // namespace calcrun
