#include "platform/kestra/GestioneTestate_vd.h"

#include <algorithm>
#include <sstream>

#include "platform/kestra/Dxfreaderd_vd.h"

namespace kestra {

void TFormGestioneTestate_vd::CaricaTestata(TDXFReaderD_vd& reader, const std::string&, double larghezza,
                                            double altezza, const TVariabiliTestata& variabili)
{
    reader.Clear();
    if (DisegnaModelloTestata) DisegnaModelloTestata(reader, larghezza, altezza, variabili);
}

std::vector<std::string> TFormGestioneTestate_vd::RigheValore(const std::string& valore, double altezza,
                                                              double larghezza)
{
    std::vector<std::string> righe;
    const std::size_t massimo =
        larghezza > 0 && altezza > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(larghezza / (0.8 * altezza)))
                                     : std::string::npos;
    std::istringstream in(valore);
    std::string riga;
    while (std::getline(in, riga)) {
        std::string corrente;
        std::istringstream parole(riga);
        std::string p;
        // Leading blanks of a line are kept (the indent of a list entry).
        const std::size_t rientro = riga.find_first_not_of(' ');
        const std::string prefisso = rientro == std::string::npos ? std::string() : riga.substr(0, rientro);
        corrente = prefisso;
        while (parole >> p) {
            if (corrente.size() > prefisso.size() && corrente.size() + 1 + p.size() > massimo) {
                righe.push_back(corrente);
                corrente = prefisso;
            }
            if (corrente.size() > prefisso.size()) corrente += ' ';
            corrente += p;
        }
        righe.push_back(corrente);
    }
    if (righe.empty()) righe.emplace_back();
    return righe;
}

void TFormGestioneTestate_vd::AddVariabile(TDXFReaderD_vd& reader, const TGestioneTestate_vd_Oggetto_Variabile& v,
                                           double x, double y, double fattore, bool soloTag, const std::string& layer)
{
    const double h = v.Altezza * fattore;
    if (soloTag || !v.MultiRiga) {
        reader.AddTesto(static_cast<float>(x), static_cast<float>(y), soloTag ? v.Tag : v.Valore, v.Allineamento,
                        static_cast<float>(h), 0.0f, layer);
        return;
    }
    // Lines 1.5 heights apart, the first on the place.
    double yy = y;
    for (const auto& r : RigheValore(v.Valore, h, v.Larghezza * fattore)) {
        if (!r.empty())
            reader.AddTesto(static_cast<float>(x), static_cast<float>(yy), r, v.Allineamento, static_cast<float>(h),
                            0.0f, layer);
        yy -= 1.5 * h;
    }
}

} // namespace kestra
