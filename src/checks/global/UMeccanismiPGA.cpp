#include "checks/global/UMeccanismiPGA.h"

#include <filesystem>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/vantor/Formato.h"

namespace checks {

namespace {

constexpr double kNonRaggiuntoMeccanismi = 100000.0;

void PareteMeccanismiPGA(TMeccanismiPGA& m)
{
    if (checkdata::NomeFileTmp().empty())
        return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(checkdata::NomeFileLavoro(".Pareti"), ec))
        return;
    checkdata::TParete::FileApri(false);
    struct TChiudiPareteMeccanismi {
        ~TChiudiPareteMeccanismi() { checkdata::TParete::FileChiudi(); }
    } chiudi;
    const int64_t n = checkdata::TParete::FileSize();
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t k = 0; k < n; ++k) {
        p->FileRead(k);
        if (p->FormaGenerica)
            continue;
        if (p->TipoElementoPGA == checkdata::TEPGA_Duttile)
            ++m.PareteDuttili;
        else if (p->TipoElementoPGA == checkdata::TEPGA_Fragile)
            ++m.PareteFragili;
    }
}

} // namespace

TMeccanismiPGA ContaMeccanismiDuttiliFragili(const corlin::TPGA_UscitaElementi& u, int numAste)
{
    TMeccanismiPGA m;
    m.UscitaPresente = u.Aste.size() > 1 || u.Piastre.size() > 1;
    for (int a = 1; a <= numAste && a < static_cast<int>(u.Aste.size()); ++a) {
        const auto& e = u.Aste[static_cast<std::size_t>(a)];
        if (e.Duttile)
            ++m.AsteDuttili;
        else
            ++m.AsteFragili;
        if (e.LamdaSld < m.LamdaSld) {
            m.LamdaSld = e.LamdaSld;
            m.AstaSld = a;
        }
        if (e.LamdaSlo < m.LamdaSlo) {
            m.LamdaSlo = e.LamdaSlo;
            m.AstaSlo = a;
        }
    }
    for (std::size_t p = 1; p < u.Piastre.size(); ++p) {
        const auto& e = u.Piastre[p];
        if (e.LamdaSld < m.LamdaSld) {
            m.LamdaSld = e.LamdaSld;
            m.AstaSld = 0;
            m.PiastraSld = static_cast<int>(p);
        }
        if (e.LamdaSlo < m.LamdaSlo) {
            m.LamdaSlo = e.LamdaSlo;
            m.AstaSlo = 0;
            m.PiastraSlo = static_cast<int>(p);
        }
    }
    PareteMeccanismiPGA(m);
    return m;
}

std::string DescrizioneMeccanismiPGA(const TMeccanismiPGA& m)
{
    std::string s = "Meccanismi: duttili " + std::to_string(m.Duttili()) + " (aste " + std::to_string(m.AsteDuttili) +
                    ", pareti " + std::to_string(m.PareteDuttili) + "), fragili " + std::to_string(m.Fragili()) +
                    " (aste " + std::to_string(m.AsteFragili) + ", pareti " + std::to_string(m.PareteFragili) + ")";
    if (!m.UscitaPresente)
        return s + " - i risultati non conservano i dati per elemento: ripetere il calcolo PGA";
    const auto limite = [](const char* nome, double l, int asta, int piastra) {
        std::string t = std::string(" - ") + nome + ": ";
        if (!(l < kNonRaggiuntoMeccanismi))
            return t + "non raggiunto";
        t += "moltiplicatore minimo " + vantor::Format("%1.3f", {l});
        if (asta > 0)
            t += " (asta " + std::to_string(asta) + ")";
        else if (piastra > 0)
            t += " (piastra " + std::to_string(piastra) + ")";
        return t;
    };
    return s + limite("SLD", m.LamdaSld, m.AstaSld, m.PiastraSld) + limite("SLO", m.LamdaSlo, m.AstaSlo, m.PiastraSlo);
}

} // namespace checks
