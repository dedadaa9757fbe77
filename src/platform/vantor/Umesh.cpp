#include "platform/vantor/Umesh.h"

#include "platform/vantor/Gestionepolconfori.h"

namespace vantor::Umesh {

TMeshOutput GeneraMesh(const TMeshInput& Input)
{
    if (Input.Poligoni.empty())
        throw EMeshError("Nessun poligono da suddividere");
    if (!Input.Esclusi.empty() && Input.Esclusi.size() != Input.Poligoni.size())
        throw EMeshError("Indicatori dei vertici non coerenti con i poligoni");
    if (Input.Opzione != 0 && Input.Opzione != 1)
        throw EMeshError("Opzione di mesh non prevista: " + std::to_string(Input.Opzione));
    auto filtra = [&](std::size_t k) {
        const TpoligonoS& p = Input.Poligoni[k];
        if (Input.Esclusi.empty())
            return p;
        const TVetBoolean& esc = Input.Esclusi[k];
        if (static_cast<int>(esc.size()) != p.N)
            throw EMeshError("Indicatori dei vertici non coerenti con i poligoni");
        TpoligonoS q;
        for (int i = 0; i < p.N; ++i)
            if (!esc[static_cast<std::size_t>(i)])
                q.P[q.N++] = p.P[i];
        return q;
    };
    const TpoligonoS contorno = filtra(0);
    TVetPoligonoS fori;
    for (std::size_t k = 1; k < Input.Poligoni.size(); ++k)
        fori.push_back(filtra(k));
    return Gestionepolconfori::meshPolConForiEx(contorno.N, contorno.P, {}, {}, fori, Input.Dimensione, 0,
                                                Gestionepolconfori::ModoPoligono, 1.0, Input.AngMin,
                                                Input.AngMax, Input.Opzione == 1, Input.MaxElementi);
}

} // namespace vantor::Umesh
