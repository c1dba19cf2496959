Function Main()
  Dim a(3), i
  For i = 0 To 3: a(i) = i * 1.5: Next
  Main = Join(a, ";")
End Function
