# Joins the files listed in IN, in order, into OUT.
file(WRITE ${OUT}.tmp "")
foreach(part IN LISTS IN)
  file(READ ${part} text)
  file(APPEND ${OUT}.tmp "${text}")
endforeach()
file(RENAME ${OUT}.tmp ${OUT})
