; Answers every byte with the byte plus one, at the speed the host names: the first byte,
; at the ROM's speed, is the new value of BAUD, echoed before the SCI changes over.
        .globl _start
_start:
        ldx     #0x1000
        bsr     receive
        bsr     send
sent:   brclr   0x2e,x #0x40 sent       ; TC: the echo has left at the old speed
        staa    0x2b,x                  ; BAUD
loop:   bsr     receive
        inca
        bsr     send
        bra     loop
receive:
        brclr   0x2e,x #0x20 receive    ; RDRF
        ldaa    0x2f,x
        rts
send:   brclr   0x2e,x #0x80 send       ; TDRE
        staa    0x2f,x
        rts
