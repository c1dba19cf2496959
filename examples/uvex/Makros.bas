' Makros des Beispiels: Bemessungshilfen für das Rechenblatt.

' Erforderliche Biegebewehrung in cm² mit dem Hebelarm z = 0,9 d:
' M in kNm, d in m, fyd in N/mm².
Function AsErf(M, d, fyd)
    AsErf = M / (0.9 * d * fyd / 10)
End Function
